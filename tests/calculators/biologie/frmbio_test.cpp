// The biology window, driven as the practitioner does, headless, with the
// scripted platform, a fake main window and a Dep.db in a fresh folder.

#include "../calobs/fauxshell.h"
#include "../ecranessai.h"
#include "calculators/biologie/frmbio.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "services/database/depdbbuild.h"
#include "../../services/window/lecteurecran.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

using tess::MessageAnswer;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;
using tess::depdb::BiologieRow;

namespace {

// The fields run: name, factor from the old system to SI, factor back, lowest and highest old
// values, lowest and highest SI values, old unit, SI unit. The two factors are stored apart, so
// going there and back may differ by a rounding.
const BiologieRow kCreatinine{QStringLiteral("Créatinine"), 88.4, 0.0113, 6, 12, 53, 106, QStringLiteral("mg/dl"),
                              QStringLiteral("µmol/l")};
// Both factors are 0, which marks a test that has no conversion; its two units are the same.
const BiologieRow kTSH{QStringLiteral("TSH"), 0, 0, 0.4, 4, 0.4, 4, QStringLiteral("mUI/l"), QStringLiteral("mUI/l")};
// Starts with a small letter so that the sorted list shows case being ignored: it must come before
// "ALAT".
const BiologieRow kAcideUrique{QStringLiteral("acide urique"), 5.95, 0.168, 25, 70, 149, 416, QStringLiteral("mg/l"),
                               QStringLiteral("µmol/l")};
// The factor to SI is below 1 here, the opposite of creatinine: 30 × 0,01667 = 0,5001, shown 0,50.
const BiologieRow kEnzyme{QStringLiteral("ALAT"), 0.01667, 60, 5, 40, 0.08, 0.67, QStringLiteral("UI/l"),
                          QStringLiteral("µkat/l")};

// These captions are also how the tests find the menu entries. The entry of the page on show turns
// into kConv, the way back, so a caption leads to a page only while that page is not the current
// one.
const QString kCoc = QStringLiteral("Formule de COCKROFT et GAULT");
const QString kResp = QStringLiteral("Constantes respiratoires");
const QString kConv = QStringLiteral("Conversion des paramètres biologiques");

}  // namespace

// QtTest calls each private slot as a test, with init before it and cleanup after it, and again
// for each row of a matching _data slot. A test normally writes its rows with base, opens the
// window with ouvrir, then acts through tape, choisir and menu. The database must be written
// before the window opens, since the list is expected right after opening.
class FrmBioTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouvertureListeTrieeRienDeChoisi();
    void choixDUnExamen();
    void conversions_data();
    void conversions();
    void pointDevientVirgule();
    void entreeDansUneBoiteVideLesDeux();
    void examenSansConversion();
    void bulleDeLaListe();
    void ajoutNomsTelsQuels_data();
    void ajoutNomsTelsQuels();
    void ajoutNomRefusepuisInterrompu();
    void ajoutValeurNonNumeriqueRecommence();
    void ajoutAbandonne();
    void suppression();
    void suppressionSansChoix();
    void suppressionDuDernier();
    void pages();
    void pageDemandeeAvantLaPremierePeinture();
    void pagesALEchelleDeLEcran();
    void pageCouverteHorsDAtteinte_data();
    void pageCouverteHorsDAtteinte();
    void clairance_data();
    void clairance();
    void clairancePresssePapier();
    void clairanceCreatinineNulle();
    void clairanceVirguleEnPremier();
    void clairanceSexeEnDernier();
    void clairanceReinitialiser();
    void dfgSansPoids();
    void dfgMineur();
    void fermetureNeCopieRien();
    void baseDefaillante_data();
    void baseDefaillante();

private:
    void base(const std::vector<BiologieRow>& lignes);
    FrmBio* ouvrir();
    // Finds a control by its object name and type. It returns null while the page holding the
    // control is not built, and several tests rely on that to see when a page appears.
    template <typename T>
    T* c(const char* nom) const
    {
        return m_fenetre->findChild<T*>(QLatin1String(nom));
    }
    QLineEdit* boite(const char* nom) const { return c<QLineEdit>(nom); }
    // Needs a label that exists: there is no null check, so wait for the page before reading one
    // of its labels.
    QString texte(const char* nom) const { return c<QLabel>(nom)->text(); }
    void entre(const char* nom);
    void tape(const char* nom, const QString& texte);
    void choisir(const QString& nom);
    void menu(const QString& legende);
    QStringList liste() const;
    void queueAjout(const QString& nom);

    // A fresh folder for each test, so that no row or file permission carries over to the next
    // one.
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    // A QPointer because the window can delete itself on closing; it then turns null and cleanup
    // has nothing left to delete.
    QPointer<FrmBio> m_fenetre;
};

void FrmBioTest::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<ScriptedPlatform>();
    // Has to precede the opening of the window, which looks for Dep.db in this folder.
    m_platform->setProgramFolder(m_dossier->path());
    m_shell = std::make_unique<FauxShell>(*m_platform);
}

void FrmBioTest::cleanup()
{
    // The window goes first because it was built on the shell and the platform, which are
    // destroyed next. If it has already closed, the pointer is null and delete does nothing.
    delete m_fenetre.data();
    m_shell.reset();
    m_platform.reset();
    // Gives write access back after the read-only case, before the folder is removed with its
    // contents. When there is no Dep.db the call just fails and the result is ignored.
    if (m_dossier) QFile::setPermissions(m_dossier->filePath("Dep.db"), QFile::ReadOwner | QFile::WriteOwner);
    m_dossier.reset();
}

void FrmBioTest::base(const std::vector<BiologieRow>& lignes)
{
    QVERIFY(tess::depdb::buildDatabase(m_dossier->filePath("Dep.db"), {}, lignes).ok);
}

// Shows the window without running the event loop, so the pages built after the first paint do not
// exist yet on return. The tests that need them wait, or ask for one through the menu.
FrmBio* FrmBioTest::ouvrir()
{
    m_fenetre = new FrmBio(*m_platform, *m_shell);
    m_fenetre->show();
    return m_fenetre;
}

// Focus entering a box, as a click or Tab gives it.
void FrmBioTest::entre(const char* nom)
{
    // The event is sent by hand, so the box reacts as if entered even when the window is not
    // active. The real keyboard focus does not move.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(boite(nom), &focus);
}

// Entering comes first because it clears what an earlier entry left in the creatinine or
// conversion boxes. The characters then arrive one by one, and the window recomputes after each:
// "10" is seen as "1" and then "10".
void FrmBioTest::tape(const char* nom, const QString& texte)
{
    entre(nom);
    QTest::keyClicks(boite(nom), texte);
}

// A real click on the item, so that the list's own selection handling is tested. It is sent to the
// viewport because visualItemRect is in the viewport's coordinates.
void FrmBioTest::choisir(const QString& nom)
{
    const auto trouves = c<QListWidget>("Lst")->findItems(nom, Qt::MatchExactly);
    QVERIFY(!trouves.isEmpty());
    QListWidgetItem* item = trouves.front();
    QListWidget* lst = c<QListWidget>("Lst");
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(item).center());
}

// Looks for the caption shown at this moment, not for the object name, since the captions swap as
// the pages change.
void FrmBioTest::menu(const QString& legende)
{
    for (QAction* action : c<QMenuBar>("MenuBar")->actions())
        if (action->text() == legende) {
            // Triggering may rename the entries, so the search stops at once and does not go on
            // comparing with the new captions.
            action->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("pas d'entrée ") + legende));
}

// Reads the names in the order shown, so that comparing the result checks the sort as well as the
// content.
QStringList FrmBioTest::liste() const
{
    QStringList noms;
    const QListWidget* lst = c<QListWidget>("Lst");
    for (int i = 0; i < lst->count(); ++i) noms << lst->item(i)->text();
    return noms;
}

// Queues the nine answers of a complete addition in the order they are asked: the name, two
// factors, four limits, then the two units. One factor has a point and the other a comma, as both
// must be accepted.
void FrmBioTest::queueAjout(const QString& nom)
{
    m_platform->queueInputAnswer(nom);
    for (const char* v : {"1,5", "0.66", "1", "2", "3", "4"}) m_platform->queueInputAnswer(QString::fromLatin1(v));
    // The name also serves as the old unit, so a difficult name goes through two text columns.
    m_platform->queueInputAnswer(nom);  // AS
    m_platform->queueInputAnswer(QStringLiteral("mmol/l"));
}

// Rows are stored in an order unlike the sorted one, to tell the list's order from the table's.
void FrmBioTest::ouvertureListeTrieeRienDeChoisi()
{
    BiologieRow b12 = kTSH, b2 = kTSH;
    b12.Item = QStringLiteral("Vitamine B12");
    b2.Item = QStringLiteral("Vitamine B2");
    // TSH is stored first and sorts fourth. The labels checked below show its 0 and mUI/l, so they
    // follow the table and not the top of the list.
    base({kTSH, kCreatinine, b12, kEnzyme, b2, kAcideUrique});
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("     Conversion des paramètres biologiques"));
    // Numbers in names in their order: B2 before B12.
    QCOMPARE(liste(), QStringList({"acide urique", "ALAT", "Créatinine", "TSH", "Vitamine B2", "Vitamine B12"}));
    // No test is chosen and the title is empty, even though the labels already hold a row.
    QVERIFY(c<QListWidget>("Lst")->selectedItems().isEmpty());
    QVERIFY(texte("LblTitre").isEmpty());
    // The labels show the table's first row.
    QCOMPARE(texte("Label1"), QStringLiteral("0"));
    QCOMPARE(texte("Label17"), QStringLiteral("mUI/l"));
    QCOMPARE(c<QAction>("mnuRespire")->text(), kResp);
    QCOMPARE(c<QAction>("mnuCoc")->text(), kCoc);
    QVERIFY(m_platform->messages().empty());
    // The two other pages are built just after the window first shows.
    QTRY_VERIFY(c<QLabel>("LblRes"));
    // Built is not shown: the page exists now but stays hidden until the menu asks for it.
    QVERIFY(!c<QWidget>("FrameR")->isVisible());
    QCOMPARE(c<QLabel>("LblRes")->palette().color(QPalette::Window), QColor(255, 255, 230));
}

void FrmBioTest::choixDUnExamen()
{
    base({kTSH, kCreatinine});
    QVERIFY(ouvrir());
    // Typed before any choice, so that the empty boxes below show the effect of choosing a test.
    tape("TxtAS", "5");
    choisir("Créatinine");
    QCOMPARE(texte("LblTitre"), QStringLiteral("Créatinine"));
    QVERIFY(boite("TxtAS")->text().isEmpty());
    QVERIFY(boite("TxtSI")->text().isEmpty());
    // Ten texts matched by position with the labels array; the two units come twice because two
    // pairs of labels show them.
    const QStringList attendus{"88,4", "0,0113", "6", "12", "53", "106", "mg/dl", "µmol/l", "mg/dl", "µmol/l"};
    const char* labels[] = {"Label1", "Label2", "Label6", "Label7", "Label9", "Label10", "Label18", "Label19",
                            "Label16", "Label17"};
    for (int i = 0; i < 10; ++i) QCOMPARE(texte(labels[i]), attendus[i]);
}

// Columns are the test chosen, the box typed in, the text typed, and the text expected in the
// other box. An empty last column means that both boxes must end up empty.
void FrmBioTest::conversions_data()
{
    QTest::addColumn<QString>("examen");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("autre");
    // 1,2 × 88,4 = 106,08. The next row uses the second factor: 106 × 0,0113 = 1,1978, shown 1,20.
    QTest::newRow("ancien vers SI") << "Créatinine" << "TxtAS" << "1,2" << "106,08";
    QTest::newRow("SI vers ancien") << "Créatinine" << "TxtSI" << "106" << "1,20";
    QTest::newRow("décimale") << "Créatinine" << "TxtAS" << "0,5" << "44,20";
    QTest::newRow("unités enzymatiques") << "ALAT" << "TxtAS" << "30" << "0,50";
    // "1,2" converts first; the "x" then makes the text no number, and both boxes are cleared.
    QTest::newRow("non numérique vide les deux") << "Créatinine" << "TxtAS" << "1,2x" << "";
    // A comma first is not yet a number: the boxes empty, then "5" alone converts.
    QTest::newRow("virgule en tête") << "Créatinine" << "TxtAS" << ",5" << "442,00";
}

void FrmBioTest::conversions()
{
    QFETCH(QString, examen);
    QFETCH(QString, boite);
    QFETCH(QString, saisie);
    QFETCH(QString, autre);
    base({kCreatinine, kEnzyme});
    QVERIFY(ouvrir());
    choisir(examen);
    // The boxes react to each character, so a row tests the states on the way as well as the final
    // text.
    tape(qPrintable(boite), saisie);
    const char* autreBoite = boite == "TxtAS" ? "TxtSI" : "TxtAS";
    // The local QString boite hides the member function of that name, hence this->.
    QCOMPARE(this->boite(autreBoite)->text(), autre);
    if (autre.isEmpty()) QVERIFY(this->boite(qPrintable(boite))->text().isEmpty());
    // 1 stands for TxtAS and 2 for TxtSI; the creatinine boxes of the clearance page both give 3.
    QCOMPARE(m_fenetre->boiteActive(), boite == "TxtAS" ? 1 : 2);
    // On this page a wrong character clears the boxes silently, while the clearance page shows a
    // message for it.
    QVERIFY(m_platform->messages().empty());
}

void FrmBioTest::pointDevientVirgule()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    choisir("Créatinine");
    // The point is replaced as it is typed, and the value converts like 1,2: 106,08.
    tape("TxtAS", "1.2");
    QCOMPARE(boite("TxtAS")->text(), QStringLiteral("1,2"));
    QCOMPARE(boite("TxtSI")->text(), QStringLiteral("106,08"));
    // Return must leave the text as it stands.
    QTest::keyClick(boite("TxtAS"), Qt::Key_Return);
    QCOMPARE(boite("TxtAS")->text(), QStringLiteral("1,2"));
}

void FrmBioTest::entreeDansUneBoiteVideLesDeux()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    choisir("Créatinine");
    tape("TxtAS", "2");
    QCOMPARE(boite("TxtSI")->text(), QStringLiteral("176,80"));
    // Entering the second box is enough to clear both, before any key is pressed. No converted
    // figure can then stay beside a new entry.
    entre("TxtSI");
    QVERIFY(boite("TxtAS")->text().isEmpty());
    QVERIFY(boite("TxtSI")->text().isEmpty());
    QCOMPARE(m_fenetre->boiteActive(), 2);
}

void FrmBioTest::examenSansConversion()
{
    base({kTSH});
    QVERIFY(ouvrir());
    choisir("TSH");
    // Tried from both sides: with factors of 0 the typed text itself is removed, not only the
    // result.
    for (const char* nom : {"TxtAS", "TxtSI"}) {
        tape(nom, "2,5");
        QVERIFY(boite("TxtAS")->text().isEmpty());
        QVERIFY(boite("TxtSI")->text().isEmpty());
    }
}

// The tooltip carries the full name of the test under the pointer, which matters for a name of 120
// characters, and is cleared when the pointer is over no item.
void FrmBioTest::bulleDeLaListe()
{
    const QString longNom = QString(120, QLatin1Char('x'));
    base({kCreatinine, {longNom, 1, 1, 0, 0, 0, 0, "", ""}});
    QVERIFY(ouvrir());
    QListWidget* lst = c<QListWidget>("Lst");
    for (int i = 0; i < 2; ++i) {
        const QPoint sur = lst->visualItemRect(lst->item(i)).center();
        // A move with no button held, sent straight to the viewport, so the real pointer plays no
        // part.
        QMouseEvent bouge(QEvent::MouseMove, sur, lst->viewport()->mapToGlobal(sur), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(lst->viewport(), &bouge);
        QCOMPARE(lst->toolTip(), lst->item(i)->text());
    }
    // Three pixels above the bottom of the list, below its two rows, where there is no item.
    const QPoint dehors(5, lst->viewport()->height() - 3);
    QMouseEvent bouge(QEvent::MouseMove, dehors, lst->viewport()->mapToGlobal(dehors), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(lst->viewport(), &bouge);
    QVERIFY(lst->toolTip().isEmpty());
}

// Names with quotes, semicolons or SQL text must be stored and found again unchanged. The long one
// ends in "z" after 199 "a", so a lost last character would show.
void FrmBioTest::ajoutNomsTelsQuels_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("apostrophe") << QStringLiteral("Test d'O'Sullivan");
    QTest::newRow("guillemets") << QStringLiteral("Dosage \"rapide\"");
    QTest::newRow("point-virgule") << QStringLiteral("Fer; ferritine;");
    QTest::newRow("injection") << QStringLiteral("x'); DELETE FROM Biologie; --");
    QTest::newRow("200 caractères") << QString(199, QLatin1Char('a')) + QStringLiteral("z");
}

void FrmBioTest::ajoutNomsTelsQuels()
{
    QFETCH(QString, nom);
    base({kCreatinine, kTSH});
    QVERIFY(ouvrir());
    queueAjout(nom);
    emit c<LumenButton>("CmdAjoute")->Click();
    // No answer left over and no question without one: the window asked exactly the nine questions
    // prepared.
    QCOMPARE(m_platform->pendingAnswerCount(), 0);
    QCOMPARE(m_platform->unansweredCount(), 0);
    QVERIFY(liste().contains(nom));
    // The new test is selected and displayed without a click.
    QCOMPARE(c<QListWidget>("Lst")->selectedItems().front()->text(), nom);
    QCOMPARE(texte("LblTitre"), nom);
    QCOMPARE(texte("Label1"), QStringLiteral("1,5"));
    QCOMPARE(texte("Label2"), QStringLiteral("0,66"));
    // Label18 shows the old unit, which queueAjout filled with the name.
    QCOMPARE(texte("Label18"), nom);
    // The defaults name the test.
    QCOMPARE(m_platform->inputs()[1].defaultText, QStringLiteral("Taux pour ") + nom);
    // Question 0 is the name, 1 to 6 are the values and 7 and 8 the units, so index 6 is the last
    // limit.
    QCOMPARE(m_platform->inputs()[6].defaultText, QStringLiteral("Valeur maxi pour ") + nom);

    // Found again after reopening, and the others are all still there.
    delete m_fenetre.data();
    QVERIFY(ouvrir());
    // The two rows stored at the start plus the new one; the SQL text used as a name has deleted
    // nothing.
    QCOMPARE(liste().size(), 3);
    choisir(nom);
    QCOMPARE(texte("LblTitre"), nom);
    QCOMPARE(texte("Label19"), QStringLiteral("mmol/l"));
    tape("TxtAS", "2");
    // The factor read back from the file is 1,5: 2 × 1,5 = 3,00.
    QCOMPARE(boite("TxtSI")->text(), QStringLiteral("3,00"));
}

// A cancelled question, the proposed text left as it was, and an empty answer all count as no
// name. Answering No to the offer to stop asks for the name again, and Yes ends the addition.
void FrmBioTest::ajoutNomRefusepuisInterrompu()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(std::nullopt);
    m_platform->queueMessageAnswer(MessageAnswer::No);
    m_platform->queueInputAnswer(QStringLiteral("Nom examen"));
    m_platform->queueMessageAnswer(MessageAnswer::No);
    m_platform->queueInputAnswer(QString());
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    emit c<LumenButton>("CmdAjoute")->Click();
    QCOMPARE(m_platform->inputs().size(), std::size_t(3));
    for (const auto& question : m_platform->inputs()) {
        QCOMPARE(question.prompt, QStringLiteral("Nom de l'examen biologique :"));
        QCOMPARE(question.defaultText, QStringLiteral("Nom examen"));
    }
    QCOMPARE(m_platform->messages().size(), std::size_t(3));
    QCOMPARE(m_platform->messages().front().prompt,
             QStringLiteral("Vous n'avez pas inscrit de nom d'examen.\nVoulez-vous interrompre ?"));
    QCOMPARE(m_platform->messages().front().buttons, tess::MessageButtons::YesNo);
    QCOMPARE(liste(), QStringList{"Créatinine"});
    // The file is opened separately, so the check does not rest on what the window displays.
    tess::depdb::DepDatabase db(m_dossier->filePath("Dep.db"));
    QCOMPARE(db.biologie().size(), std::size_t(1));
}

// The six values are all asked before they are checked, so "abc" in second place does not cut the
// series short. After the message and a Yes, the six are asked again.
void FrmBioTest::ajoutValeurNonNumeriqueRecommence()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(QStringLiteral("Urée"));
    for (const char* v : {"16,65", "abc", "1", "2", "3", "4"}) m_platform->queueInputAnswer(QString::fromUtf8(v));
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    for (const char* v : {"16,65", "0,06", "0,15", "0,45", "2,5", "7,5"}) m_platform->queueInputAnswer(QString::fromUtf8(v));
    m_platform->queueInputAnswer(QStringLiteral("g/l"));
    m_platform->queueInputAnswer(std::nullopt);  // SI unit cancelled: empty
    emit c<LumenButton>("CmdAjoute")->Click();

    QCOMPARE(m_platform->unansweredCount(), 0);
    const auto& q = m_platform->inputs();
    // One name, two series of six values, two units: 15 questions. The units come only once the
    // values are accepted.
    QCOMPARE(q.size(), std::size_t(1 + 6 + 6 + 2));
    QCOMPARE(q[0].prompt, QStringLiteral("Nom de l'examen biologique :"));
    QCOMPARE(q[1].prompt, QStringLiteral("Taux de conversion ancien système vers système international :"));
    QCOMPARE(q[7].prompt, q[1].prompt);  // again from the first value, the name not asked again
    QCOMPARE(q[12].prompt, QStringLiteral("Valeur maximale système international : "));
    QCOMPARE(q[13].prompt, QStringLiteral("Unités ancien système : "));
    QCOMPARE(q[13].defaultText, QStringLiteral("Unités"));
    QCOMPARE(q[14].prompt, QStringLiteral("Unités système international :"));
    QCOMPARE(m_platform->messages()[0].prompt,
             QStringLiteral("Inscrivez bien une valeur numérique pour les taux de conversion\n"
                            "et les valeurs  limites, et une chaine de caractères pour les unités."));
    QCOMPARE(m_platform->messages()[1].prompt, QStringLiteral("Recommencer ?"));

    tess::depdb::DepDatabase db(m_dossier->filePath("Dep.db"));
    const auto uree = db.findBiologie(QStringLiteral("Urée"));
    QVERIFY(uree);
    // Compares the whole row: the commas typed have become numbers, and the cancelled unit is
    // stored as an empty text.
    QCOMPARE(uree->row, (BiologieRow{"Urée", 16.65, 0.06, 0.15, 0.45, 2.5, 7.5, "g/l", ""}));
    QCOMPARE(texte("LblTitre"), QStringLiteral("Urée"));
}

// Six cancelled values are refused like values that are not numbers. With No to starting again,
// nothing is written.
void FrmBioTest::ajoutAbandonne()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(QStringLiteral("Urée"));
    for (int i = 0; i < 6; ++i) m_platform->queueInputAnswer(std::nullopt);
    m_platform->queueMessageAnswer(MessageAnswer::Ok);
    m_platform->queueMessageAnswer(MessageAnswer::No);
    emit c<LumenButton>("CmdAjoute")->Click();
    // The name and the six values make 7; the units are not reached.
    QCOMPARE(m_platform->inputs().size(), std::size_t(7));
    QCOMPARE(liste(), QStringList{"Créatinine"});
    tess::depdb::DepDatabase db(m_dossier->filePath("Dep.db"));
    QCOMPARE(db.biologie().size(), std::size_t(1));
}

// The same deletion is tried twice: No must change nothing and keep TSH chosen, so that the second
// click can ask about it again.
void FrmBioTest::suppression()
{
    base({kCreatinine, kTSH, kEnzyme});
    QVERIFY(ouvrir());
    choisir("TSH");
    m_platform->queueMessageAnswer(MessageAnswer::No);
    emit c<LumenButton>("CmdSupprime")->Click();
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Etes-vous sûr de vouloir supprimer :\nTSH"));
    QCOMPARE(liste().size(), 3);

    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    emit c<LumenButton>("CmdSupprime")->Click();
    QCOMPARE(liste(), QStringList({"ALAT", "Créatinine"}));
    // "ALAT" is first in the sorted list although Créatinine was stored before it.
    QCOMPARE(texte("LblTitre"), QStringLiteral("ALAT"));  // the first test chosen
    QCOMPARE(texte("Label1"), QStringLiteral("0,01667"));
    tess::depdb::DepDatabase db(m_dossier->filePath("Dep.db"));
    QVERIFY(!db.findBiologie("TSH"));
    QCOMPARE(db.biologie().size(), std::size_t(2));
}

// With nothing selected the message asks for a choice; no confirmation is asked and the row stays.
void FrmBioTest::suppressionSansChoix()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    emit c<LumenButton>("CmdSupprime")->Click();
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QCOMPARE(m_platform->messages().front().prompt, QStringLiteral("Sélectionnez l'examen à supprimer , svp...."));
    QCOMPARE(liste().size(), 1);
}

// Once the list is empty there is no current row, so the labels are cleared, typing converts
// nothing, and a second deletion is told that nothing is selected.
void FrmBioTest::suppressionDuDernier()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    choisir("Créatinine");
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    emit c<LumenButton>("CmdSupprime")->Click();
    QVERIFY(liste().isEmpty());
    QVERIFY(texte("LblTitre").isEmpty());
    QVERIFY(texte("Label1").isEmpty());
    // The current row must go too, or the next entry would still be converted with the deleted
    // factors.
    QVERIFY(!m_fenetre->ligneCourante());
    tape("TxtAS", "3");
    QVERIFY(boite("TxtSI")->text().isEmpty());
    emit c<LumenButton>("CmdSupprime")->Click();
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Sélectionnez l'examen à supprimer , svp...."));
}

void FrmBioTest::pages()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    QTRY_VERIFY(boite("TxtA"));  // built just after the first paint
    // The state expected after one menu move: the page, its title, the captions of the two
    // entries, and which frames are visible.
    struct Attendu {
        QString clic;
        FrmBio::Page page;
        QString titre, respire, coc;
        // FrameR stays visible under the clearance page, so it is true there as well; FrameCoc is
        // what tells the two pages apart.
        bool frameR, frameCoc;
        bool clairanceRemiseAZero;  // leaving the clearance page, or entering the respiratory one
    };
    // Six moves that go through every passage from one of the three pages to another, once in each
    // direction. Each starts from the page the previous one left, so their order cannot be changed
    // freely.
    const Attendu suite[] = {
        {kResp, FrmBio::Page::Respiratoire, "     Constantes respiratoires", kConv, kCoc, true, false, true},
        {kCoc, FrmBio::Page::Clairance, "     Clairance de la créatinine", kResp, kConv, true, true, false},
        {kResp, FrmBio::Page::Respiratoire, "     Constantes respiratoires", kConv, kCoc, true, false, true},
        {kConv, FrmBio::Page::Conversion, "     Conversion des paramètres biologiques", kResp, kCoc, false, false, false},
        {kCoc, FrmBio::Page::Clairance, "     Clairance de la créatinine", kResp, kConv, true, true, false},
        {kConv, FrmBio::Page::Conversion, "     Conversion des paramètres biologiques", kResp, kCoc, false, false, true},
    };
    for (const Attendu& a : suite) {
        // The boxes are filled directly, whatever page is on top, so that
        // each move shows whether it empties them.
        {
            // Signals are blocked so that filling the age sets off no calculation; the text is
            // only a marker to see whether the move clears it.
            const QSignalBlocker sansCalcul(boite("TxtA"));
            boite("TxtA")->setText(QStringLiteral("60"));
        }
        menu(a.clic);
        // Going from the respiratory page to the clearance, or back to the conversion, keeps the
        // marker; the moves that clear it are those leaving the clearance and those entering the
        // respiratory page.
        QCOMPARE(boite("TxtA")->text().isEmpty(), a.clairanceRemiseAZero);
        QCOMPARE(m_fenetre->page(), a.page);
        QCOMPARE(m_fenetre->windowTitle(), a.titre);
        QCOMPARE(c<QAction>("mnuRespire")->text(), a.respire);
        QCOMPARE(c<QAction>("mnuCoc")->text(), a.coc);
        QCOMPARE(c<QWidget>("FrameR")->isVisible(), a.frameR);
        QCOMPARE(c<QWidget>("FrameCoc")->isVisible(), a.frameCoc);
        QVERIFY(c<QWidget>("CmdFermer")->isVisible());
        // "Fermer" is in front of the pages; add and delete are behind them.
        const QPoint centre = c<QWidget>("CmdFermer")->geometry().center();
        // childAt returns the topmost visible child at that point, so this checks what a click
        // would reach and not just visibility.
        QCOMPARE(c<QWidget>("Surface")->childAt(centre)->objectName(), QStringLiteral("CmdFermer"));
        if (a.frameR) {
            const QPoint ajoute = c<QWidget>("CmdAjoute")->geometry().center();
            // The same point test the other way round: the button still exists, but a click at its
            // centre lands on something else.
            QVERIFY(c<QWidget>("Surface")->childAt(ajoute) != c<QWidget>("CmdAjoute"));
        }
    }
}

// A page asked for before the window has painted is built at once, in
// front of the conversion page, behind "Fermer", reset.
void FrmBioTest::pageDemandeeAvantLaPremierePeinture()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    // Null here proves that the page is not built yet; otherwise the test would not cover the
    // early request.
    QVERIFY(!boite("TxtA"));
    menu(kCoc);
    // Lets the first paint go by, after which the pages are normally built; the page already open
    // must come through it unchanged.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    QCOMPARE(m_fenetre->page(), FrmBio::Page::Clairance);
    QVERIFY(c<QWidget>("FrameCoc")->isVisible());
    QVERIFY(c<QWidget>("OptH")->isVisible());
    QVERIFY(!c<QWidget>("Legende0")->isVisible());  // the respiratory page's own
    QVERIFY(boite("TxtA")->text().isEmpty());
    // The reset button and the result have no use on an empty form, so both are hidden.
    QVERIFY(!c<QWidget>("Cmd0")->isVisible());
    QVERIFY(!c<QWidget>("LblCl")->isVisible());
    const QPoint centre = c<QWidget>("CmdFermer")->geometry().center();
    QCOMPARE(c<QWidget>("Surface")->childAt(centre)->objectName(), QStringLiteral("CmdFermer"));
    // Tab goes through the page's boxes in their order.
    QCOMPARE(boite("TxtA")->nextInFocusChain(), static_cast<QWidget*>(boite("TxtP")));
}

// On a 1024 x 768 screen the window grows; the two pages built after it was
// scaled still cover its whole client area, as they do by design.
void FrmBioTest::pagesALEchelleDeLEcran()
{
    base({kCreatinine});
    // Set before opening, because the window takes its scale from the settings when it is created.
    m_shell->reglages.ReducedSize = 0;
    QVERIFY(ouvrir());
    // Makes sure that the window really grew; at a factor of 1 the geometry checks below would
    // prove nothing.
    QVERIFY(m_shell->facteurs.horizontal > 1.2f);
    menu(kCoc);
    const QRect client(QPoint(), c<QWidget>("Surface")->size());
    // Both frames must fill the enlarged surface exactly from its corner; one left at its design
    // size would uncover the conversion page.
    QCOMPARE(c<QWidget>("FrameR")->geometry(), client);
    QCOMPARE(c<QWidget>("FrameCoc")->geometry(), client);
    // "Fermer" keeps its place, in front, in the scaled window.
    const QPoint centre = c<QWidget>("CmdFermer")->geometry().center();
    QCOMPARE(c<QWidget>("Surface")->childAt(centre)->objectName(), QStringLiteral("CmdFermer"));
}

void FrmBioTest::pageCouverteHorsDAtteinte_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("caches");
    // Controls of the conversion page, hidden by either of the other two. The clearance row adds
    // those of the respiratory page, which it covers as well.
    const QStringList conversion{"Lst", "TxtAS", "TxtSI", "CmdAjoute", "CmdSupprime", "Frame1", "Label1"};
    QTest::newRow("constantes respiratoires") << kResp << conversion;
    QTest::newRow("clairance") << kCoc << conversion + QStringList{"Image1", "FrameGaz", "Legende0"};
}

// Only the page on top takes the keyboard and a screen reader's attention:
// Tab from "Fermer" round the window never lands on a covered control, and
// what is typed there leaves the conversion page alone.
void FrmBioTest::pageCouverteHorsDAtteinte()
{
    QFETCH(QString, page);
    QFETCH(QStringList, caches);
    base({kCreatinine});
    // Tab moves the focus only in an active window, so showing it is not enough here.
    QVERIFY(tess::test::montreEtActive(ouvrir()));
    choisir(QStringLiteral("Créatinine"));
    menu(page);
    for (const QString& nom : caches) {
        QWidget* w = m_fenetre->findChild<QWidget*>(nom);
        // Asks for visibility relative to the window, so the answer depends on the control and its
        // parents and not on the window's own state.
        QVERIFY2(w && !w->isVisibleTo(m_fenetre), qPrintable(nom));
        QVERIFY2(QAccessible::queryAccessibleInterface(w)->state().invisible, qPrintable(nom));
    }
    const QStringList fautes = tess::test::tabHorsDeVue(*m_fenetre);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    // Starts from "Fermer", tabs three times and types in whatever takes the focus. A covered box
    // that took it would keep the figures.
    c<QWidget>("CmdFermer")->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    }
    QVERIFY(boite("TxtAS")->text().isEmpty());
    QVERIFY(boite("TxtSI")->text().isEmpty());
}

// The first four rows repeat cases of the calculation's own tests, this time through the keyboard.
void FrmBioTest::clairance_data()
{
    QTest::addColumn<bool>("homme");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("poids");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("creat");
    QTest::addColumn<QString>("autre");
    QTest::addColumn<QString>("resultat");
    QTest::newRow("homme 60 ans 70 kg 10 mg/l") << true << "60" << "70" << "TxtC" << "10" << "88,50" << "78,46";
    QTest::newRow("même homme 88 µmol/l") << true << "60" << "70" << "TxtCm" << "88" << "9,94" << "78,91";
    QTest::newRow("femme 60 ans 70 kg 10 mg/l") << false << "60" << "70" << "TxtC" << "10" << "88,50" << "65,81";
    QTest::newRow("âge au-delà de 140") << true << "150" << "70" << "TxtC" << "10" << "88,50" << "-9,81";
    // Commas and points mix: 10,4 × 8,85 = 92,04, then 80 × 70,5 × 1,24 / 92,04 = 75,98.
    QTest::newRow("virgule décimale") << true << "60" << "70,5" << "TxtC" << "10.4" << "92,04" << "75,98";
}

void FrmBioTest::clairance()
{
    QFETCH(bool, homme);
    QFETCH(QString, age);
    QFETCH(QString, poids);
    QFETCH(QString, boite);
    QFETCH(QString, creat);
    QFETCH(QString, autre);
    QFETCH(QString, resultat);
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    // With the sex, age and weight given first, the result appears while the creatinine is typed,
    // without any button.
    c<QRadioButton>(homme ? "OptH" : "OptF")->click();
    tape("TxtA", age);
    tape("TxtP", poids);
    tape(qPrintable(boite), creat);
    QCOMPARE(this->boite(boite == "TxtC" ? "TxtCm" : "TxtC")->text(), autre);
    QCOMPARE(texte("LblCl"), resultat);
    QVERIFY(c<QWidget>("LblCl")->isVisible());
    QVERIFY(c<QWidget>("LblU")->isVisible());
    QVERIFY(c<QWidget>("Cmd0")->isVisible());
    QVERIFY(m_platform->messages().empty());
    // value(3) is the fourth line; it gives an empty text if there are fewer lines, so the
    // comparison fails cleanly.
    QCOMPARE(m_platform->clipboardText().split(QLatin1Char('\n')).value(3),
             QStringLiteral("Clairance de la créatinine = ") + resultat + QStringLiteral(" ml / minute"));
}

void FrmBioTest::clairancePresssePapier()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "60");
    tape("TxtP", "70");
    // Three entries out of four give no result, and nothing must reach the clipboard yet.
    QVERIFY(m_platform->clipboardHistory().isEmpty());
    tape("TxtC", "10");
    // The four lines of the clearance byte for byte, then the filtration rate.
    const QStringList lignes = m_platform->clipboardText().split(QLatin1Char('\n'));
    // Four lines of clearance and one of filtration rate.
    QCOMPARE(lignes.size(), 5);
    QCOMPARE(lignes.mid(0, 4).join(QLatin1Char('\n')),
             QStringLiteral("60 ans \n70 kgs\nCréatininémie = 10 mg/litre\nClairance de la créatinine = 78,46 ml / "
                            "minute"));
    QCOMPARE(lignes[4], QStringLiteral("DFG estimé (CKD-EPI 2021) = 86,2 ml/min/1,73 m², stade KDIGO G2"));
    // Every complete computation copies: here at "1" then at "10".
    QCOMPARE(m_platform->clipboardHistory().size(), 2);
    // At "1" the µmol/l box holds 8,85: 80 × 70 × 1,24 / 8,85 = 784,63.
    QVERIFY(m_platform->clipboardHistory().front().split(QLatin1Char('\n')).value(3).endsWith("= 784,63 ml / minute"));
}

// Zero is a number, so it converts to 0,00, but the clearance would divide by it. One message is
// shown, with no result and no copy.
void FrmBioTest::clairanceCreatinineNulle()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "60");
    tape("TxtP", "70");
    tape("TxtC", "0");
    QCOMPARE(boite("TxtCm")->text(), QStringLiteral("0,00"));
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QCOMPARE(m_platform->messages().front().prompt, QStringLiteral("Une des données n'est pas sous  forme numérique !"));
    QVERIFY(!c<QWidget>("LblCl")->isVisible());
    QVERIFY(m_platform->clipboardHistory().isEmpty());
}

// A comma alone is refused at once with a message, and both creatinine boxes are cleared.
void FrmBioTest::clairanceVirguleEnPremier()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    for (const char* nom : {"TxtC", "TxtCm"}) {
        // Clears the first box's message, so that the count of one holds for the second box too.
        m_platform->clearRecords();
        tape(nom, ",");
        QCOMPARE(m_platform->messages().size(), std::size_t(1));
        QCOMPARE(m_platform->messages().front().prompt, QStringLiteral("Inscrivez une valeur numérique !"));
        QVERIFY(boite("TxtC")->text().isEmpty());
        QVERIFY(boite("TxtCm")->text().isEmpty());
        QCOMPARE(m_fenetre->boiteActive(), 3);
    }
}

// The order of the entries must not matter: choosing the sex also starts the calculation.
void FrmBioTest::clairanceSexeEnDernier()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    tape("TxtA", "60");
    tape("TxtP", "70");
    tape("TxtC", "10");
    QVERIFY(!c<QWidget>("LblCl")->isVisible());
    QVERIFY(m_platform->clipboardHistory().isEmpty());
    c<QRadioButton>("OptF")->click();
    QCOMPARE(texte("LblCl"), QStringLiteral("65,81"));
    // One copy and not two, since typing "1" and then "10" without a sex completed nothing.
    QCOMPARE(m_platform->clipboardHistory().size(), 1);
}

// Resets twice, by the button and by leaving the page, and expects the same empty form both times.
void FrmBioTest::clairanceReinitialiser()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "60");
    tape("TxtP", "70");
    tape("TxtC", "10");
    emit c<LumenButton>("Cmd0")->Click();
    // Neither sex stays checked: a choice left over from the previous patient would enter the next
    // calculation.
    QVERIFY(!c<QRadioButton>("OptH")->isChecked());
    QVERIFY(!c<QRadioButton>("OptF")->isChecked());
    for (const char* nom : {"TxtA", "TxtP", "TxtC", "TxtCm"}) QVERIFY(boite(nom)->text().isEmpty());
    QVERIFY(texte("LblCl").isEmpty());
    for (const char* nom : {"LblCl", "LblU", "Cmd0", "LblDfg", "LblDfgU", "LblStade", "LblDfgMotif"})
        QVERIFY2(!c<QWidget>(nom)->isVisible(), nom);

    // Leaving the page by the menu resets it too.
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "60");
    tape("TxtP", "70");
    tape("TxtC", "10");
    // Goes away and comes back, so the checks see the page as it is when shown again.
    menu(kResp);
    menu(kCoc);
    for (const char* nom : {"TxtA", "TxtP", "TxtC", "TxtCm"}) QVERIFY(boite(nom)->text().isEmpty());
    QVERIFY(!c<QWidget>("LblCl")->isVisible());
    QVERIFY(!c<QWidget>("LblDfg")->isVisible());
    QVERIFY(!c<QRadioButton>("OptH")->isChecked());
}

// The filtration rate needs no weight: it shows, and a screen reader reads
// it, as soon as the sex, the age and the creatinine are there; nothing is
// copied until the clearance is computed too.
void FrmBioTest::dfgSansPoids()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "50");
    // The sex and age are there but no creatinine, so no figure may show yet.
    QVERIFY(!c<QWidget>("LblDfg")->isVisible());
    // Typed in the µmol/l box, so 88,4 counts as exactly 1,00 mg/dl, as in the first row of the
    // rate's own tests.
    tape("TxtCm", "88,4");
    QCOMPARE(texte("LblDfgTitre"), QStringLiteral("DFG estimé (CKD-EPI 2021) ="));
    QCOMPARE(texte("LblDfg"), QStringLiteral("91,7"));
    QCOMPARE(texte("LblDfgU"), QStringLiteral("ml/min/1,73 m²"));
    QCOMPARE(texte("LblStade"), QStringLiteral("G1 (DFG normal ou élevé)"));
    for (const char* nom : {"LblDfg", "LblDfgU", "LblStadeTitre", "LblStade"})
        QVERIFY2(c<QWidget>(nom)->isVisible(), nom);
    QVERIFY(!c<QWidget>("LblDfgMotif")->isVisible());
    QVERIFY(!c<QWidget>("LblCl")->isVisible());
    // The label holds a bare number; its accessible name adds the title and the unit, which a
    // screen reader could not link to it otherwise.
    QCOMPARE(QAccessible::queryAccessibleInterface(c<QWidget>("LblDfg"))->text(QAccessible::Name),
             QStringLiteral("DFG estimé (CKD-EPI 2021) : 91,7 ml/min/1,73 m²"));
    QCOMPARE(QAccessible::queryAccessibleInterface(c<QWidget>("LblStade"))->text(QAccessible::Name),
             QStringLiteral("Stade KDIGO : G1 (DFG normal ou élevé)"));
    // The rate alone is not copied: without a weight there is no clearance, and the rate's line
    // only follows the clearance's.
    QVERIFY(m_platform->clipboardHistory().isEmpty());
    QVERIFY(m_platform->messages().empty());

    // The sex changes the figure at once; a creatinine box entered anew
    // takes it away with the value it came from.
    c<QRadioButton>("OptF")->click();
    QCOMPARE(texte("LblDfg"), QStringLiteral("68,6"));
    QCOMPARE(texte("LblStade"), QStringLiteral("G2 (DFG légèrement diminué)"));
    // Entering the box clears the creatinine, so the rate and its category must vanish before
    // anything new is typed.
    entre("TxtC");
    QVERIFY(!c<QWidget>("LblDfg")->isVisible());
    QVERIFY(!c<QWidget>("LblStade")->isVisible());
}

// Under 18 the page shows why there is no figure, a screen reader reads the
// reason, and the clipboard keeps the clearance's four lines alone.
void FrmBioTest::dfgMineur()
{
    base({kCreatinine});
    QVERIFY(ouvrir());
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "17");
    tape("TxtP", "60");
    tape("TxtC", "10");
    // The clearance has no lower age limit here: (140 - 17) × 60 × 1,24 / 88,50 = 103,40.
    QCOMPARE(texte("LblCl"), QStringLiteral("103,40"));
    for (const char* nom : {"LblDfg", "LblDfgU", "LblStadeTitre", "LblStade"})
        QVERIFY2(!c<QWidget>(nom)->isVisible(), nom);
    QVERIFY(c<QWidget>("LblDfgMotif")->isVisible());
    QCOMPARE(texte("LblDfgMotif"), QStringLiteral("non calculé avant 18 ans (équation de l'adulte)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(c<QWidget>("LblDfgMotif"))->text(QAccessible::Name),
             QStringLiteral("DFG estimé (CKD-EPI 2021) : non calculé avant 18 ans (équation de l'adulte)"));
    // The reason shown on the page is not copied; the text stops at the clearance.
    QCOMPARE(m_platform->clipboardText(),
             QStringLiteral("17 ans \n60 kgs\nCréatininémie = 10 mg/litre\nClairance de la créatinine = 103,40 ml / "
                            "minute"));
    // At 18 the figure comes, and its line after the four.
    tape("TxtA", "18");
    // Typing 18 over 17 recomputes with the other entries kept, and the reason gives way to the
    // figure.
    QVERIFY(!c<QWidget>("LblDfgMotif")->isVisible());
    QCOMPARE(texte("LblDfg"), QStringLiteral("111,9"));
    QVERIFY(m_platform->clipboardText().endsWith(QStringLiteral("\nDFG estimé (CKD-EPI 2021) = 111,9 ml/min/1,73 m², "
                                                                "stade KDIGO G1")));
}

// Closing must leave alone what another program put in the clipboard.
void FrmBioTest::fermetureNeCopieRien()
{
    base({kCreatinine});
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    emit c<LumenButton>("CmdFermer")->Click();
    QCOMPARE(m_platform->clipboardText(), QStringLiteral("ancien contenu"));
    // Text set from outside is not counted in the history, so an empty history means that the
    // window copied nothing.
    QVERIFY(m_platform->clipboardHistory().isEmpty());
    QCOMPARE(m_shell->principaleMontree, 1);
    // The window is deleted after the click has returned, so the test waits for the pointer to
    // turn null.
    QTRY_VERIFY(m_fenetre.isNull());
}

// Columns are the case, how its message begins, and how many messages opening the window gives. A
// read-only database gives none on opening, since it can still be read.
void FrmBioTest::baseDefaillante_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("debutMessage");
    QTest::addColumn<int>("messagesALOuverture");
    QTest::newRow("absente") << "absente" << "La base de données « " << 1;
    QTest::newRow("pas une base") << "pas une base" << "Le fichier « " << 1;
    QTest::newRow("lecture seule") << "lecture seule" << "La base de données « " << 0;
    // A sound database, but the program's module that opens it is missing.
    QTest::newRow("module absent") << "module absent" << "La base de données « " << 1;
}

void FrmBioTest::baseDefaillante()
{
    QFETCH(QString, cas);
    QFETCH(QString, debutMessage);
    QFETCH(int, messagesALOuverture);
    const QString chemin = m_dossier->filePath("Dep.db");
    if (cas == "pas une base") {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Repeated so that the file has some length: it is refused for its content and not for
        // being empty.
        f.write(QByteArray("Ceci n'est pas une base.\r\n").repeated(300));
    } else if (cas == "lecture seule") {
        base({kCreatinine});
        // The database is built first and protected afterwards, since building it needs write
        // access.
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup));
    } else if (cas == "module absent") {
        base({kCreatinine});
        // Set before the window opens, because the module is missed on opening and not on the
        // first addition.
        m_platform->setModuleFolder(QStringLiteral("/nonexistent"));
    }
    QVERIFY(ouvrir());
    if (cas == "module absent")
        QVERIFY(m_platform->messages().front().prompt.contains("libTessalineDepDb.so"));
    QCOMPARE(int(m_platform->messages().size()), messagesALOuverture);
    if (messagesALOuverture) QVERIFY(m_platform->messages().front().prompt.startsWith(debutMessage));
    // The read-only database still fills the list with its one row; the other cases leave it
    // empty.
    QCOMPARE(liste().size(), cas == "lecture seule" ? 1 : 0);

    // Adding tells at once and asks nothing.
    m_platform->clearRecords();
    // The records were cleared, so the single message counted below comes from this click and not
    // from the opening.
    emit c<LumenButton>("CmdAjoute")->Click();
    QVERIFY(m_platform->inputs().empty());
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QVERIFY2(m_platform->messages().front().prompt.startsWith(debutMessage),
             qPrintable(m_platform->messages().front().prompt));
    // The missing-file message begins with the same words, so the cause has to be looked for in
    // the text too.
    if (cas == "lecture seule") QVERIFY(m_platform->messages().front().prompt.contains("lecture seule"));

    // The other pages work without the database.
    menu(kCoc);
    c<QRadioButton>("OptH")->click();
    tape("TxtA", "60");
    tape("TxtP", "70");
    tape("TxtC", "10");
    // The clearance uses nothing from Dep.db, so the usual figure must come out in all four cases.
    QCOMPARE(texte("LblCl"), QStringLiteral("78,46"));
    // Opening the window and trying to add must not create a file where there was none.
    QCOMPARE(QFile::exists(chemin), cas != "absente");
}

// The class is declared in a .cpp with Q_OBJECT, so its .moc is included after it; QtTest finds
// the slots to run through that meta-object code.
TESS_MAIN_ECRAN_1024(FrmBioTest)
#include "frmbio_test.moc"
