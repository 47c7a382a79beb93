// The peak expiratory flow window, driven as the practitioner does,
// headless, with the scripted platform, a fake main window and a Dep.db
// built in a fresh program folder.

#include "../calobs/fauxshell.h"
#include "calculators/peakflow/frmpf.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "services/database/depdbbuild.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using tess::MessageAnswer;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;
using tess::depdb::PeakFlowRow;

namespace {

// TESS_DEPDB_SOURCES is pasted into QStringLiteral, so the build has to define it as a quoted
// string literal, not as a bare path.
const QString kSources = QStringLiteral(TESS_DEPDB_SOURCES);

}  // namespace

// Qt Test runs init() before and cleanup() after each test, and again for each row of a _data
// function, so no window, clipboard or database passes from one row to the next. A test first puts
// a Dep.db in the temporary folder, then calls ouvrir(), then works the controls found by object
// name. The order matters: the window shows its first theoretical value as soon as it opens.
class FrmPFTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ouvreSurHomme15Ans160();
    void verdicts_data();
    void verdicts();
    void changementDeCategorie_data();
    void changementDeCategorie();
    void enfant();
    void verdictRecalculeQuandLAgeChange();
    void reponseIgnoree_data();
    void reponseIgnoree();
    void secondClicEfface();
    void fermeturCopieLeResultat_data();
    void fermeturCopieLeResultat();
    void baseDefaillante_data();
    void baseDefaillante();
    void tailleSansLigne();
    void categoriesEnBlancSurNoir_data();
    void categoriesEnBlancSurNoir();

private:
    void baseDesSources();
    void baseDe(const std::vector<PeakFlowRow>& lignes);
    FrmPF* ouvrir();
    // Finds a control of the window by object name and type. findChild gives null for an unknown
    // name or a wrong type, and the callers dereference the result at once, so renaming a control
    // in the window stops the run here instead of failing one comparison.
    template <typename T>
    T* controle(const char* nom) const
    {
        return m_fenetre->findChild<T*>(QLatin1String(nom));
    }
    void mesurer(const QString& reponse);
    QString resultat() const { return controle<QTextEdit>("Txt3")->toPlainText(); }

    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    // Turns null by itself when the window is destroyed. The closing tests wait for that, and
    // cleanup() relies on it so as not to delete a window twice.
    QPointer<FrmPF> m_fenetre;
};

void FrmPFTest::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<ScriptedPlatform>();
    m_platform->setProgramFolder(m_dossier->path());
    m_shell = std::make_unique<FauxShell>(*m_platform);
}

void FrmPFTest::cleanup()
{
    // Deleting null does nothing, so this also holds after a test that closed its window. The
    // window goes first, then the shell, the platform and the folder: the reverse of the order of
    // creation, as the window was given references to both the shell and the platform.
    delete m_fenetre.data();
    m_shell.reset();
    m_platform.reset();
    m_dossier.reset();
}

// Builds Dep.db from the peak_flow.csv of the sources, for the tests that need the real tables. A
// QVERIFY that fails here leaves this helper only: the test is marked as failed, yet its body goes
// on without the database.
void FrmPFTest::baseDesSources()
{
    QString erreur;
    const auto dep = tess::depdb::readPeakFlowSource(kSources + QStringLiteral("/peak_flow.csv"), &erreur);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QVERIFY(tess::depdb::buildDatabase(m_dossier->filePath("Dep.db"), dep, {}).ok);
}

// Builds a Dep.db holding just the given rows, each made of table, height and theoretical value.
// {"H15", "160", 500} gives a round value, from which the expected percentages are easy to work
// out.
void FrmPFTest::baseDe(const std::vector<PeakFlowRow>& lignes)
{
    QVERIFY(tess::depdb::buildDatabase(m_dossier->filePath("Dep.db"), lignes, {}).ok);
}

FrmPF* FrmPFTest::ouvrir()
{
    // No owner is given to the window: it goes away either by its own closing or by the delete in
    // cleanup().
    m_fenetre = new FrmPF(*m_platform, *m_shell);
    m_fenetre->show();
    return m_fenetre;
}

// Queues the answer, then clicks, in that order because the click itself asks the question. It
// measures only while etatBouton() is 0; once a result is shown the same button clears it, and the
// queued answer would stay unused.
void FrmPFTest::mesurer(const QString& reponse)
{
    m_platform->queueInputAnswer(reponse);
    emit controle<LumenButton>("CcmdDEP")->Click();
}

void FrmPFTest::ouvreSurHomme15Ans160()
{
    baseDesSources();
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Débit Expiratoire de Pointe ...."));
    QVERIFY(controle<QRadioButton>("OptH")->isChecked());
    // Ages go from 15 to 85 in steps of five: 15 + 14 x 5 = 85, hence fifteen entries and index 14
    // for the last one.
    QCOMPARE(controle<QComboBox>("CboAge")->count(), 15);
    QCOMPARE(controle<QComboBox>("CboAge")->currentText(), QStringLiteral("15"));
    QCOMPARE(controle<QComboBox>("CboAge")->itemText(14), QStringLiteral("85"));
    QCOMPARE(controle<QComboBox>("CboTaille")->count(), 7);
    QCOMPARE(controle<QComboBox>("CboTaille")->currentText(), QStringLiteral("160"));
    QCOMPARE(m_fenetre->tableCourante(), QStringLiteral("H15"));
    QCOMPARE(controle<QLineEdit>("Txt1")->text(), QStringLiteral("523"));
    QVERIFY(resultat().isEmpty());
    QCOMPARE(controle<LumenButton>("CcmdDEP")->Caption(), QStringLiteral("Valeur du DEP mesuré ..."));
    QVERIFY(m_platform->messages().empty());
    QVERIFY(m_platform->soundsPlayed().empty());

    // Each choice reloads the theoretical value at once, with no button to press: H40 at 170 cm
    // gives 629 in place of the 523 of H15 at 160 cm.
    controle<QComboBox>("CboAge")->setCurrentText("40");
    controle<QComboBox>("CboTaille")->setCurrentText("170");
    QCOMPARE(m_fenetre->tableCourante(), QStringLiteral("H40"));
    QCOMPARE(controle<QLineEdit>("Txt1")->text(), QStringLiteral("629"));
}

// The theoretical value is 500 in each row, so the percentage is the measure divided by five. The
// rows stand on both sides of the limits: 397 gives 79.4, rounded to 79 and orange, while 399
// gives 79.8, rounded to 80 and green; 250 gives 50 and stays orange, 245 gives 49 and turns red.
void FrmPFTest::verdicts_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("mesure");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<QColor>("encre");
    const QColor vert(150, 255, 155), orange(255, 200, 0), rouge(255, 0, 0), bleu(0, 0, 255);
    QTest::newRow("80 %") << "400" << "400" << 80 << "Tout va bien" << vert << bleu;
    QTest::newRow("79,8 % arrondi à 80") << "399" << "399" << 80 << "Tout va bien" << vert << bleu;
    QTest::newRow("79 %") << "397" << "397" << 79 << "Attention !" << orange << bleu;
    QTest::newRow("50 %") << "250" << "250" << 50 << "Attention !" << orange << bleu;
    QTest::newRow("49 %") << "245" << "245" << 49 << "DANGER  !!!" << rouge << QColor(Qt::white);
    QTest::newRow("100 %") << "500" << "500" << 100 << "Vraiment pas de problème !" << QColor(Qt::white)
                           << QColor(Qt::black);
    // Halves go to the even neighbour, so 401,5 and 402,5 both become 402. The percentage is then
    // taken from the rounded measure: 402 / 500 = 80.4, shown as 80.
    QTest::newRow("401,5 au pair") << "401,5" << "402" << 80 << "Tout va bien" << vert << bleu;
    QTest::newRow("402,5 au pair") << "402,5" << "402" << 80 << "Tout va bien" << vert << bleu;
}

void FrmPFTest::verdicts()
{
    QFETCH(QString, reponse);
    QFETCH(QString, mesure);
    QFETCH(int, pourcentage);
    QFETCH(QString, verdict);
    QFETCH(QColor, fond);
    QFETCH(QColor, encre);
    // One row is enough, since the window opens on H15 and 160 cm.
    baseDe({{"H15", "160", 500}});
    QVERIFY(ouvrir());
    mesurer(reponse);
    QCOMPARE(m_platform->inputs().back().prompt, QStringLiteral("Inscrire la valeur du DEP mesuré ..."));
    QCOMPARE(m_platform->inputs().back().title, QStringLiteral("Débit expiratoire de pointe"));
    QCOMPARE(controle<QLineEdit>("Txt2")->text(), mesure);
    const QString attendu = QStringLiteral("\r\nAge = 15 ans      Taille = 160 cm\r\nDEP Théorique = 500     DEP mesuré = ") +
                            mesure + QStringLiteral("\r\nLe taux mesuré est à %1% de la normale\r\n").arg(pourcentage) +
                            verdict;
    QCOMPARE(m_fenetre->texteResultat(), attendu);
    // The window keeps its text with \r\n, but QTextEdit gives its plain text back with \n alone.
    // The replacement is made on a copy, as attendu is const.
    QCOMPARE(resultat(), QString(attendu).replace("\r\n", "\n"));
    QCOMPARE(controle<QTextEdit>("Txt3")->palette().color(QPalette::Base), fond);
    QCOMPARE(controle<QTextEdit>("Txt3")->palette().color(QPalette::Text), encre);
    // State 1 means that a measure is shown and that the next click clears it.
    QCOMPARE(m_fenetre->etatBouton(), 1);
    QCOMPARE(controle<LumenButton>("CcmdDEP")->Caption(), QStringLiteral("&Nouvelle mesure ?"));
}

// Men are offered 160 to 190 cm and women 150 to 180. A height found in both lists survives the
// change of category; otherwise the first of the new list is taken, so 150 becomes 160 for a man
// and 190 becomes 150 for a woman.
void FrmPFTest::changementDeCategorie_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("tailleChoisie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("tailleAttendue");
    QTest::addColumn<QString>("table");
    QTest::newRow("Homme 160 vers Femme") << "OptH" << "160" << "OptF" << "160" << "F15";
    QTest::newRow("Femme 150 vers Homme") << "OptF" << "150" << "OptH" << "160" << "H15";
    QTest::newRow("Femme 180 vers Homme") << "OptF" << "180" << "OptH" << "180" << "H15";
    QTest::newRow("Homme 190 vers Femme") << "OptH" << "190" << "OptF" << "150" << "F15";
}

void FrmPFTest::changementDeCategorie()
{
    QFETCH(QString, depart);
    QFETCH(QString, tailleChoisie);
    QFETCH(QString, arrivee);
    QFETCH(QString, tailleAttendue);
    QFETCH(QString, table);
    baseDesSources();
    QVERIFY(ouvrir());
    controle<QRadioButton>(qPrintable(depart))->click();
    controle<QComboBox>("CboTaille")->setCurrentText(tailleChoisie);
    // setCurrentText leaves a non-editable box unchanged when the text is not in its list. This
    // check makes sure that the starting height was really chosen before the category changes.
    QCOMPARE(controle<QComboBox>("CboTaille")->currentText(), tailleChoisie);
    controle<QRadioButton>(qPrintable(arrivee))->click();
    QCOMPARE(controle<QComboBox>("CboTaille")->currentText(), tailleAttendue);
    QCOMPARE(m_fenetre->tableCourante(), table);
    QVERIFY(!controle<QLineEdit>("Txt1")->text().isEmpty());
}

void FrmPFTest::enfant()
{
    baseDesSources();
    QVERIFY(ouvrir());
    // Measured as a man of 15, against 523, so 57%. The change to the child's table must then
    // recompute the text from the same 300 against 400, which is 75%, without asking again.
    mesurer("300");
    controle<QRadioButton>("OptE")->click();
    QVERIFY(!controle<QComboBox>("CboAge")->isEnabled());
    QCOMPARE(m_fenetre->tableCourante(), QStringLiteral("ENF"));
    // Children have 17 heights, from 100 to 180 cm in steps of five: 100 + 16 x 5 = 180.
    QCOMPARE(controle<QComboBox>("CboTaille")->count(), 17);
    QCOMPARE(controle<QComboBox>("CboTaille")->itemText(16), QStringLiteral("180"));
    QCOMPARE(controle<QComboBox>("CboTaille")->currentText(), QStringLiteral("160"));
    QCOMPARE(controle<QLineEdit>("Txt1")->text(), QStringLiteral("400"));
    QVERIFY2(m_fenetre->texteResultat().startsWith("\r\nAge = < 15 ans      Taille = 160 cm"),
             qPrintable(m_fenetre->texteResultat()));
    QVERIFY(m_fenetre->texteResultat().endsWith("75% de la normale\r\nAttention !"));
    controle<QRadioButton>("OptF")->click();
    QVERIFY(controle<QComboBox>("CboAge")->isEnabled());
}

void FrmPFTest::verdictRecalculeQuandLAgeChange()
{
    // Two tables that differ only in their value: the measure of 400 is 80% of 500 at 15 years,
    // then 100% of 400 at 20 years. The verdict has to follow the age although the measure is not
    // typed again.
    baseDe({{"H15", "160", 500}, {"H20", "160", 400}});
    QVERIFY(ouvrir());
    mesurer("400");
    QVERIFY(m_fenetre->texteResultat().endsWith("Tout va bien"));
    controle<QComboBox>("CboAge")->setCurrentText("20");
    QVERIFY(m_fenetre->texteResultat().contains("Age = 20 ans"));
    QVERIFY(m_fenetre->texteResultat().endsWith("100% de la normale\r\nVraiment pas de problème !"));
}

void FrmPFTest::reponseIgnoree_data()
{
    // The optional tells two answers apart: without a value the question was cancelled, with an
    // empty string it was accepted with nothing typed. Both must leave the window as it was.
    QTest::addColumn<std::optional<QString>>("reponse");
    QTest::newRow("annulée") << std::optional<QString>();
    QTest::newRow("vide") << std::optional<QString>(QString());
    QTest::newRow("texte") << std::optional<QString>("abc");
    QTest::newRow("négative") << std::optional<QString>("-300");
    // The comma is the decimal mark here, as 401,5 shows in verdicts_data(); a number written with
    // a point is refused, not read as 1500 or as 1.5.
    QTest::newRow("point") << std::optional<QString>("1.500");
}

void FrmPFTest::reponseIgnoree()
{
    QFETCH(std::optional<QString>, reponse);
    baseDesSources();
    QVERIFY(ouvrir());
    m_platform->queueInputAnswer(reponse);
    emit controle<LumenButton>("CcmdDEP")->Click();
    QCOMPARE(m_fenetre->etatBouton(), 0);
    QVERIFY(controle<QLineEdit>("Txt2")->text().isEmpty());
    QVERIFY(m_fenetre->texteResultat().isEmpty());
    QCOMPARE(controle<LumenButton>("CcmdDEP")->Caption(), QStringLiteral("Valeur du DEP mesuré ..."));
    QVERIFY(m_platform->messages().empty());
}

void FrmPFTest::secondClicEfface()
{
    baseDesSources();
    QVERIFY(ouvrir());
    mesurer("200");
    QVERIFY(m_fenetre->texteResultat().endsWith("DANGER  !!!"));
    emit controle<LumenButton>("CcmdDEP")->Click();
    // Still a single question: the second click cleared the measure of 200 (38% of 523) and asked
    // nothing.
    QCOMPARE(m_platform->inputs().size(), std::size_t(1));
    QCOMPARE(m_fenetre->etatBouton(), 0);
    QVERIFY(controle<QLineEdit>("Txt2")->text().isEmpty());
    QVERIFY(resultat().isEmpty());
    QCOMPARE(controle<QTextEdit>("Txt3")->palette().color(QPalette::Base), QColor(Qt::white));
    // Not the caption of the opening: after a clearing it has a shortcut key and five dots. Both
    // belong to state 0, so the caption alone does not tell the state.
    QCOMPARE(controle<LumenButton>("CcmdDEP")->Caption(), QStringLiteral("&Valeur du DEP mesuré ....."));
    // Changing the height now leaves the result empty.
    controle<QComboBox>("CboTaille")->setCurrentText("170");
    QVERIFY(resultat().isEmpty());
}

void FrmPFTest::fermeturCopieLeResultat_data()
{
    QTest::addColumn<bool>("avecMesure");
    QTest::addColumn<bool>("principaleNormale");
    QTest::newRow("avec une mesure") << true << true;
    QTest::newRow("sans mesure") << false << true;
    QTest::newRow("fenêtre principale dans la zone de notification") << true << false;
}

void FrmPFTest::fermeturCopieLeResultat()
{
    QFETCH(bool, avecMesure);
    QFETCH(bool, principaleNormale);
    baseDesSources();
    m_shell->principaleNormale = principaleNormale;
    // An earlier content shows that closing replaces the clipboard even without a measure: the
    // empty result is copied too. The history counts the window's copy only, hence its size of 1
    // below.
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    if (avecMesure) mesurer("523");
    // Read before the click, since the window destroys itself once closed.
    const QString texte = m_fenetre->texteResultat();
    emit controle<LumenButton>("Command1")->Click();
    QCOMPARE(m_platform->clipboardText(), texte);
    QCOMPARE(m_platform->clipboardHistory().size(), 1);
    if (avecMesure) QVERIFY(texte.endsWith("100% de la normale\r\nVraiment pas de problème !"));
    QCOMPARE(m_shell->principaleMontree, principaleNormale ? 1 : 0);
    // The window may be destroyed only after the click has returned, so QTRY_VERIFY runs the event
    // loop until the pointer is null.
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmPFTest::baseDefaillante_data()
{
    QTest::addColumn<QByteArray>("contenu");  // "absente", "vide" (no tables), or raw bytes
    QTest::addColumn<QString>("debutMessage");
    QTest::newRow("absente") << QByteArray("absente") << "La base de données « ";
    QTest::newRow("pas une base") << QByteArray("MZ\x90\x00 pas une base SQLite").repeated(100)
                                  << "Le fichier « ";
    QTest::newRow("tables absentes") << QByteArray("vide") << "Une table manque";
    // A sound database, but the program's module that opens it is missing.
    QTest::newRow("module absent") << QByteArray("module absent") << "La base de données « ";
}

void FrmPFTest::baseDefaillante()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, debutMessage);
    const QString chemin = m_dossier->filePath("Dep.db");
    if (contenu == "vide") {
        {
            // The inner block ends the life of db and of its query before removeDatabase. Qt warns
            // that a connection is still in use when one of its objects outlives the removal.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vide"));
            db.setDatabaseName(chemin);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Autre (x)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("vide"));
    } else if (contenu == "module absent") {
        baseDesSources();
        // The folder is changed after the database is built and before the window opens, so that
        // only the window's own opening meets the failure.
        m_platform->setModuleFolder(QStringLiteral("/nonexistent"));
    } else if (contenu != "absente") {
        // f closes at the end of this branch, which puts the bytes on disk before the window reads
        // them.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // A database that cannot be read does not stop the window from opening: it gives one message
    // and leaves the theoretical value empty.
    QVERIFY(ouvrir());
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QVERIFY2(m_platform->messages().front().prompt.startsWith(debutMessage),
             qPrintable(m_platform->messages().front().prompt));
    if (contenu == "module absent")
        QVERIFY(m_platform->messages().front().prompt.contains("libTessalineDepDb.so"));
    QVERIFY(controle<QLineEdit>("Txt1")->text().isEmpty());
    // The window keeps working: other choices, a measure, no second message.
    controle<QRadioButton>("OptF")->click();
    controle<QComboBox>("CboAge")->setCurrentText("30");
    mesurer("400");
    QCOMPARE(controle<QLineEdit>("Txt2")->text(), QStringLiteral("400"));
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    // Looking for an absent database must not create it. SQLite by default makes an empty file
    // when it opens a path that does not exist, and the next start would then meet another error.
    QCOMPARE(QFile::exists(chemin), contenu != "absente");
    emit controle<LumenButton>("Command1")->Click();
    QTRY_VERIFY(m_fenetre.isNull());
}

void FrmPFTest::tailleSansLigne()
{
    baseDe({{"H15", "160", 500}});
    QVERIFY(ouvrir());
    mesurer("450");
    const QString avant = m_fenetre->texteResultat();
    QVERIFY(!avant.isEmpty());
    // H15 has no row for 170 cm here. The theoretical value empties, but the text computed for 160
    // cm (450 / 500 = 90%) stays, and no message is given.
    controle<QComboBox>("CboTaille")->setCurrentText("170");
    QVERIFY(controle<QLineEdit>("Txt1")->text().isEmpty());
    QCOMPARE(m_fenetre->texteResultat(), avant);  // left as it was
    QVERIFY(m_platform->messages().empty());
}

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition. The tests that follow are declared in the class, which is enough for moc to call
// them.
QTEST_MAIN(FrmPFTest)
#include "frmpf_test.moc"

void FrmPFTest::categoriesEnBlancSurNoir_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("table");
    QTest::newRow("Femme") << "OptF" << "F15";
    QTest::newRow("< 15 ans") << "OptE" << "ENF";
    QTest::newRow("Homme, après Femme") << "OptH" << "H15";
}

// The categories are read in white on black, and a click on the caption
// chooses, as on any radio button.
void FrmPFTest::categoriesEnBlancSurNoir()
{
    QFETCH(QString, nom);
    QFETCH(QString, table);
    baseDesSources();
    QVERIFY(ouvrir());
    // The window must be on screen before its pixels are read and before a mouse click is sent to
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    // The window opens with Homme checked, so another category is chosen first; without this the
    // last checks would pass even if the click did nothing.
    if (nom == "OptH") controle<QRadioButton>("OptF")->click();

    auto* option = controle<QRadioButton>(qPrintable(nom));
    // Taken from the window: a control's own grab shows its background anyway.
    const QImage image = m_fenetre->grab(QRect(option->mapTo(m_fenetre, QPoint()), option->size())).toImage();
    int blancs = 0;
    // Counts the light pixels on the middle line of the control, where the caption lies. Three are
    // enough to show light writing, whatever the font, while the two corners below must be plain
    // black.
    for (int x = 0; x < image.width(); ++x) blancs += image.pixelColor(x, image.height() / 2).lightness() > 200;
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::black));
    QVERIFY2(blancs >= 3, qPrintable(QString::number(blancs)));

    // A quarter of the width is meant to fall on the caption and not on the round mark, so that
    // clicking the words is what chooses.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() / 4, option->height() / 2));
    QVERIFY(option->isChecked());
    QCOMPARE(m_fenetre->tableCourante(), table);
}
