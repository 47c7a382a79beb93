// The obstetric calendar window, driven as the practitioner does, headless,
// with the scripted platform and a fake main window.

#include "calculators/calobs/frmcalobs.h"
#include "calculators/calobs/impressionpatiente.h"
#include "calculators/calobs/impressionmodule.h"
#include "calculators/calobs/impressionparsource.h"
#include "calculators/calobs/sourceimprimante.h"
#include "activation.h"
#include "ecranessai.h"
#include "fauxshell.h"
#include "lumenkit/lumenbutton.h"
#include "pdflecture.h"
#include "platform/scriptedplatform.h"
#include "services/window/effetrelief.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using tess::MessageAnswer;
using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {

// Printer source that reports no default printer whatever the test machine has, so that
// ImpressionParSource takes the path that offers a PDF instead.
class SansImprimante : public tess::calobs::SourceImprimante {
public:
    std::unique_ptr<QPrinter> imprimanteParDefaut() override { return nullptr; }
};

// A full clipboard text holds sixteen of these breaks. fermetureSansDate expects twelve bare ones
// when the window closes without a date.
const QString kCrLf = QStringLiteral("\r\n");

// The clipboard text of a DDR 01/01/2013 seen on 16/02/2013.
const QString kPressePapierExemple = QStringLiteral(
    "Date des dernières règles :01/01/2013\r\n"
    "Date de début de grossesse :15/01/2013\r\n"
    "TERME :15/10/2013\r\n"
    "\r\n"
    "Congé Maternité :04/09/2013\r\n"
    "\r\n"
    "Echo à 12 SA :  19/03/2013 au 26/03/2013\r\n"
    "Echo à 22 SA :  28/05/2013 au 04/06/2013\r\n"
    "Echo à 32 SA :  06/08/2013 au 13/08/2013\r\n"
    "\r\n"
    "Examens facultatifs : \r\n"
    "- Trisomie test : entre le  09/04/2013 et le 07/05/2013\r\n"
    "- Test de O'Sullivan : entre le 11/06/2013 et le             16/07/2013\r\n"
    "\r\n"
    "Au jour de la consultation   (16/02/2013) :\r\n"
    "-   Age grossesse en SA : 6 semaine(s) 4 jour(s)\r\n"
    "-   Age grossesse en mois : 1 mois 0 semaine(s) 2 jour(s)");

}  // namespace

// QObject has to come first in the base list for moc. BancFenetre brings the window m_fenetre, the
// fake shell and the scripted platform that the tests share; each test puts its settings in the
// shell before calling ouvrir().
class FrmCalObsTest : public QObject, protected tess::calobs::test::BancFenetre<FrmCalObs> {
    Q_OBJECT

private slots:
    // QTest runs init() before and cleanup() after every test function and every data row, so no
    // window, clipboard or message carries over from one row to the next.
    void init();
    void cleanup();

    void choixPuisAffichage();
    void resultatsALEchelleDeLEcran();
    void pressePapierDUneGrossesse();
    void fermetureSansDate_data();
    void fermetureSansDate();
    void nouvelleDateApresCalendrier();
    void retourAuChoixQuandOnRevientDUneAutreFenetre();
    void uneBoiteDeMessageNeRamenePasAuChoix();
    void moisVoisins_data();
    void moisVoisins();
    void bornesDuCalendrier_data();
    void bornesDuCalendrier();
    void sonSelonOption_data();
    void sonSelonOption();
    void bullesSelonOption_data();
    void bullesSelonOption();
    void imprimerSansImprimanteEnregistreUnPdf();
    void imprimerChargeLeModuleAuPremierClic();
    void imprimerSansModuleLeDit();
    void etiquetteEnfonceePuisRelevee();
    void fondDegradeSelonOption();
    void boutonsSelonFocusEtPression_data();
    void boutonsSelonFocusEtPression();
    void dateInverseeSousLaSouris();
    void controlesAccessiblesAuClavier();
    void boutonsDeMoisNommesParCeQuIlsFont();

private:
    static bool activer(QWidget* fenetre);
    QCalendarWidget* calendrier() const { return m_fenetre->findChild<QCalendarWidget*>("Calendar"); }
    // Finds a control by its object name, such as "LblCom(1)". The result is null when the name is
    // unknown or the control is not a T; asking for QWidget accepts any control.
    template <typename T>
    T* controle(const char* nom) const
    {
        return m_fenetre->findChild<T*>(QLatin1String(nom));
    }
    void choisirDDR(const QDate& ddr);
    QString texte(const char* nom) const;

};

void FrmCalObsTest::init() { prepare(); }

void FrmCalObsTest::cleanup() { libere(); }

// Gives the keyboard focus to a window, as a click on it would.
bool FrmCalObsTest::activer(QWidget* fenetre) { return tess::calobs::test::montreEtActive(fenetre); }

// Enter on the day under the calendar's cursor, as a keyboard user does.
void FrmCalObsTest::choisirDDR(const QDate& ddr)
{
    QCalendarWidget* cal = calendrier();
    // Selecting a day does not choose it: the window stays in Etat::Choix until the key press
    // below activates the day.
    cal->setSelectedDate(ddr);
    QAbstractItemView* vue = cal->findChild<QAbstractItemView*>();
    // A failure here returns from this helper alone; the calling test carries on and has to fail
    // on its own checks.
    QVERIFY(vue);
    // The focus starts on the calendar that is about to be hidden, which gives choixPuisAffichage
    // something to check when it expects the focus on TxtDDR afterwards.
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Return);
}

// Reads single-line and multi-line result fields alike, trying QLineEdit first and then
// QPlainTextEdit.
QString FrmCalObsTest::texte(const char* nom) const
{
    if (auto* ligne = controle<QLineEdit>(nom)) return ligne->text();
    if (auto* bloc = controle<QPlainTextEdit>(nom)) return bloc->toPlainText();
    // A visible marker rather than an empty string: tests that expect a cleared field would
    // otherwise pass when the field does not exist at all.
    return QStringLiteral("<absent>");
}

// Follows the two states of the window: Choix, with the calendar and month buttons, then
// Affichage, with the results. LblCom(1) is visible in both, LblCom(0) in the second.
void FrmCalObsTest::choixPuisAffichage()
{
    QVERIFY(ouvrir());
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("  Calendrier Obstétrical"));
    QCOMPARE(controle<QLabel>("TxtDate")->text(), QStringLiteral("16/02/2013"));
    QCOMPARE(calendrier()->selectedDate(), QDate(2013, 2, 16));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Choix);
    for (const char* visible : {"Calendar", "CmdAv", "CmdAp", "LblDDR", "LblCom(1)"})
        QVERIFY2(controle<QWidget>(visible)->isVisible(), visible);
    // The results are built just after the window first shows, hidden.
    QTRY_VERIFY(controle<QWidget>("Frame"));
    // The lookups are dereferenced without a null test, so the wait above for Frame has to come
    // first.
    for (const char* cache : {"Frame", "CmdCalend", "LblCom(0)"})
        QVERIFY2(!controle<QWidget>(cache)->isVisible(), cache);
    QVERIFY(m_fenetre->LstPrint().isEmpty());

    choisirDDR(QDate(2013, 1, 1));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Affichage);
    // Keyboard users carry on from the results, not from the hidden calendar.
    QCOMPARE(m_fenetre->focusWidget(), controle<QWidget>("TxtDDR"));
    for (const char* visible : {"Frame", "TxtTerme", "CmdCalend", "LblCom(0)", "LblCom(1)"})
        QVERIFY2(controle<QWidget>(visible)->isVisible(), visible);
    for (const char* cache : {"Calendar", "CmdAv", "CmdAp", "LblDDR"})
        QVERIFY2(!controle<QWidget>(cache)->isVisible(), cache);
    QCOMPARE(texte("TxtTerme"), QStringLiteral("TERME :15/10/2013"));
    // Two line breaks make three lines, one for each scan (12, 22 and 32 SA).
    QCOMPARE(texte("TxtEchos").count('\n'), 2);
    // The 19 lines include the empty ones that space out the printed page.
    QCOMPARE(m_fenetre->LstPrint().size(), 19);
    QCOMPARE(m_fenetre->LstPrint().first(), QStringLiteral("Date des dernières règles :01/01/2013"));
}

void FrmCalObsTest::pressePapierDUneGrossesse()
{
    // Text set from outside does not count in clipboardHistory(), which is why the history below
    // holds one entry, the window's own copy.
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    // Emitting the calendar's signal covers the mouse path; choisirDDR() covers the Enter key.
    emit calendrier()->clicked(QDate(2013, 1, 1));  // a mouse click on the day
    QTest::mouseClick(controle<QPushButton>("LblCom(1)"), Qt::LeftButton);

    QCOMPARE(m_platform->clipboardText(), kPressePapierExemple);
    QCOMPARE(m_platform->clipboardHistory().size(), 1);
    QCOMPARE(m_shell->principaleMontree, 1);
    // Polled rather than tested at once, because the window may still exist when the click
    // returns.
    QTRY_VERIFY(m_fenetre.isNull());  // destroyed: the next opening loads it afresh
}

// Three ways to close the window, then a main window that is not in its normal state: in that last
// row closing must not bring it back, so the expected count is 0.
void FrmCalObsTest::fermetureSansDate_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<bool>("principaleNormale");
    QTest::addColumn<int>("principaleMontree");
    QTest::newRow("Fermer, fenêtre principale normale") << "Fermer" << true << 1;
    QTest::newRow("case de fermeture, fenêtre principale normale") << "case" << true << 1;
    QTest::newRow("touche Échap, fenêtre principale normale") << "Échap" << true << 1;
    QTest::newRow("Fermer, fenêtre principale dans la zone de notification") << "Fermer" << false << 0;
}

void FrmCalObsTest::fermetureSansDate()
{
    QFETCH(QString, par);
    QFETCH(bool, principaleNormale);
    QFETCH(int, principaleMontree);
    m_shell->principaleNormale = principaleNormale;
    // Gives the clipboard something to lose: the check below shows that closing without a date
    // still replaces it.
    m_platform->setClipboardTextFromOutside("ancien contenu");
    QVERIFY(ouvrir());
    if (par == "Fermer")
        QTest::mouseClick(controle<QPushButton>("LblCom(1)"), Qt::LeftButton);
    else if (par == "case")
        QVERIFY(m_fenetre->close());
    else
        QTest::keyClick(m_fenetre, Qt::Key_Escape);

    // With no DDR the fields are empty and just the breaks between them remain.
    QCOMPARE(m_platform->clipboardText(), kCrLf.repeated(12));
    QCOMPARE(m_shell->principaleMontree, principaleMontree);
    QTRY_VERIFY(m_fenetre.isNull());
}

// On a 1024 x 768 screen the window grows; the results, built after it was
// scaled, grow with it: their frame keeps the place of the "Date des
// dernières règles" title it replaces (same left, top and width by design).
void FrmCalObsTest::resultatsALEchelleDeLEcran()
{
    // Has to be set before ouvrir(), since the scale is already worked out when the window opens.
    m_shell->reglages.ReducedSize = 0;
    QVERIFY(ouvrir());
    // Guards the test itself: at scale 1 the comparisons below would hold without showing that the
    // results had been enlarged.
    QVERIFY(m_shell->facteurs.horizontal > 1.2f);
    // Read while the title is still on screen; choosing the DDR hides it and puts the frame in its
    // place.
    const QRect titre = controle<QWidget>("LblDDR")->geometry();
    choisirDDR(QDate(2013, 1, 1));
    const QRect cadre = controle<QWidget>("Frame")->geometry();
    QCOMPARE(cadre.left(), titre.left());
    QCOMPARE(cadre.top(), titre.top());
    QCOMPARE(cadre.width(), titre.width());
    // The last line of results stays inside the frame, the frame inside the window.
    const QRect derniere = controle<QWidget>("TxtDates")->geometry();
    // TxtDates is placed relative to the frame, so its bottom is compared with the frame's height,
    // not with cadre.bottom(). The test is strict because QRect::bottom() is the last row inside:
    // a height of 100 allows 99 at most.
    QVERIFY(derniere.bottom() < cadre.height());
    QVERIFY(m_fenetre->rect().contains(cadre));
}

// "Calendrier" starts over completely: title back, results cleared and the calendar returned to
// the day of the consultation. Coming back from another window, tested further down, clears the
// results but keeps the title hidden and the date selected.
void FrmCalObsTest::nouvelleDateApresCalendrier()
{
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    QTest::mouseClick(controle<QPushButton>("CmdCalend"), Qt::LeftButton);

    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Choix);
    QVERIFY(controle<QWidget>("LblDDR")->isVisible());
    QVERIFY(m_fenetre->LstPrint().isEmpty());
    QCOMPARE(calendrier()->selectedDate(), QDate(2013, 2, 16));
    // An empty string also proves that the field exists, since texte() answers "<absent>"
    // otherwise.
    for (const char* nom : {"TxtDDR", "TxtDebut", "TxtTerme", "TxtConge", "TxtEchos", "TxtEx", "TxtExs", "TxtAge",
                            "TxtDates"})
        QVERIFY2(texte(nom).isEmpty(), nom);

    // A second DDR shows that the lines are rebuilt and not appended: the count is still 19 and no
    // line keeps the first date.
    choisirDDR(QDate(2012, 12, 1));
    const QStringList lignes = m_fenetre->LstPrint();
    QCOMPARE(lignes.size(), 19);
    QCOMPARE(lignes[0], QStringLiteral("Date des dernières règles :01/12/2012"));
    QCOMPARE(lignes.filter("01/01/2013").size(), 0);
}

// Leaving the window changes nothing; it is the return from another window of the program that
// brings back the choice of a date.
void FrmCalObsTest::retourAuChoixQuandOnRevientDUneAutreFenetre()
{
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Affichage);

    // Has no parent, so the tested window sees it as a separate window and not as a dialog of its
    // own.
    QWidget autre;  // another window of the program
    autre.setWindowTitle("autre");
    autre.show();
    QVERIFY(activer(&autre));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Affichage);  // nothing happens on leaving

    QVERIFY(activer(m_fenetre));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Choix);
    QVERIFY(m_fenetre->LstPrint().isEmpty());
    QVERIFY(texte("TxtTerme").isEmpty());
    QVERIFY(!controle<QWidget>("LblDDR")->isVisible());  // keeps its state
    QCOMPARE(calendrier()->selectedDate(), QDate(2013, 1, 1));  // keeps its date

    // The calendar must still accept a day although the title above it stays hidden.
    choisirDDR(QDate(2013, 1, 8));
    QCOMPARE(m_fenetre->LstPrint().size(), 19);
}

void FrmCalObsTest::uneBoiteDeMessageNeRamenePasAuChoix()
{
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    // The parent is what marks this dialog as belonging to the window, unlike the parentless one
    // in the preceding test. Being on the stack, it is destroyed before cleanup() releases its
    // parent.
    QDialog boite(m_fenetre);  // a message box of our own
    boite.show();
    QVERIFY(activer(&boite));
    boite.close();
    QVERIFY(activer(m_fenetre));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Affichage);
    QCOMPARE(m_fenetre->LstPrint().size(), 19);
}

// The buttons go to day 1 of the neighbouring month, whatever the starting day: 31/03/2013 gives
// 01/02/2013 and not 28/02. The first two rows also cross a year.
void FrmCalObsTest::moisVoisins_data()
{
    QTest::addColumn<QDate>("depart");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QDate>("arrivee");
    QTest::newRow("<< en janvier") << QDate(2013, 1, 15) << "CmdAv" << QDate(2012, 12, 1);
    QTest::newRow(">> en décembre") << QDate(2013, 12, 20) << "CmdAp" << QDate(2014, 1, 1);
    QTest::newRow("<< le 31 mars") << QDate(2013, 3, 31) << "CmdAv" << QDate(2013, 2, 1);
    QTest::newRow(">> le 31 janvier") << QDate(2012, 1, 31) << "CmdAp" << QDate(2012, 2, 1);
}

// The calendar offers only last periods whose every result is a
// dd/mm/yyyy date: the month buttons stop at both ends, and the latest DDR
// still gives a four-digit term.
void FrmCalObsTest::bornesDuCalendrier_data()
{
    QTest::addColumn<QDate>("depart");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QDate>("arrivee");
    QTest::addColumn<QString>("terme");
    // Going back a month from 20/01/1900 would give 01/12/1899; the lower bound holds it at
    // 01/01/1900.
    QTest::newRow("<< en janvier 1900") << QDate(1900, 1, 20) << "CmdAv" << QDate(1900, 1, 1)
                                        << "TERME :15/10/1900";
    // The next month would be 01/04/9999, past the upper bound, so the button stops at 19/03/9999.
    // Adding 287 days gives 31/12/9999; one day later the term would need a five-digit year.
    QTest::newRow(">> en mars 9999") << QDate(9999, 3, 2) << "CmdAp" << QDate(9999, 3, 19)
                                     << "TERME :31/12/9999";
}

void FrmCalObsTest::bornesDuCalendrier()
{
    QFETCH(QDate, depart);
    QFETCH(QString, bouton);
    QFETCH(QDate, arrivee);
    QFETCH(QString, terme);
    QVERIFY(ouvrir());
    QCOMPARE(calendrier()->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(calendrier()->maximumDate(), QDate(9999, 3, 19));
    calendrier()->setSelectedDate(QDate(9999, 12, 31));  // refused: out of range
    // Accepts a calendar that ignores the date as well as one that brings it back to the bound;
    // either way nothing past the maximum stays selected.
    QVERIFY(calendrier()->selectedDate() <= QDate(9999, 3, 19));
    calendrier()->setSelectedDate(depart);
    auto* b = m_fenetre->findChild<LumenButton*>(bouton);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QCOMPARE(calendrier()->selectedDate(), arrivee);

    // The bound itself has to remain a day that can be chosen, with a complete term.
    choisirDDR(arrivee);
    QCOMPARE(texte("TxtTerme"), terme);
}

void FrmCalObsTest::moisVoisins()
{
    QFETCH(QDate, depart);
    QFETCH(QString, bouton);
    QFETCH(QDate, arrivee);
    QVERIFY(ouvrir());
    calendrier()->setSelectedDate(depart);
    auto* b = m_fenetre->findChild<LumenButton*>(bouton);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());

    QCOMPARE(calendrier()->selectedDate(), arrivee);
    // The page shown and the selected day are separate in QCalendarWidget, so both are checked:
    // the page must follow the new selection.
    QCOMPARE(calendrier()->yearShown(), arrivee.year());
    QCOMPARE(calendrier()->monthShown(), arrivee.month());
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Choix);  // no DDR chosen
    QVERIFY(m_fenetre->LstPrint().isEmpty());
    // The result sound belongs to choosing a DDR; moving between months stays silent even with the
    // sound setting untouched.
    QVERIFY(m_platform->soundsPlayed().empty());
}

void FrmCalObsTest::sonSelonOption_data()
{
    QTest::addColumn<bool>("sonActif");
    QTest::newRow("son activé") << true;
    QTest::newRow("son désactivé") << false;
}

void FrmCalObsTest::sonSelonOption()
{
    QFETCH(bool, sonActif);
    m_shell->reglages.SoundOn = tess::toFlag(sonActif);
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    // Comparing the whole list checks the number as well as the kind: a sound played twice for one
    // choice would fail.
    const std::vector<tess::SoundId> attendus =
        sonActif ? std::vector<tess::SoundId>{tess::SoundId::Result} : std::vector<tess::SoundId>{};
    QVERIFY(m_platform->soundsPlayed() == attendus);
}

void FrmCalObsTest::bullesSelonOption_data()
{
    QTest::addColumn<bool>("bullesActives");
    QTest::addColumn<QString>("bulleCalendrier");
    QTest::addColumn<QString>("bulleFermer");
    QTest::newRow("infos-bulles activées") << true << "Affiche le calendrier après avoir demandé la DDR"
                                           << "Ferme, et copie les résultats dans le presse-papier";
    // The option does not silence every tip: "Calendrier" loses its own, while "Fermer" keeps a
    // text that differs from the other row by its comma.
    QTest::newRow("infos-bulles désactivées") << false << "" << "Ferme et copie les résultats dans le presse-papier";
}

void FrmCalObsTest::bullesSelonOption()
{
    QFETCH(bool, bullesActives);
    QFETCH(QString, bulleCalendrier);
    QFETCH(QString, bulleFermer);
    m_shell->reglages.TooltipsOn = tess::toFlag(bullesActives);
    QVERIFY(ouvrir());
    QCOMPARE(controle<QWidget>("CmdCalend")->toolTip(), bulleCalendrier);
    QCOMPARE(controle<QWidget>("LblCom(1)")->toolTip(), bulleFermer);
    // The tip of "Imprimer" is the same in both rows.
    QCOMPARE(controle<QWidget>("LblCom(0)")->toolTip(), QStringLiteral("Imprime pour la patiente"));
}

// Without a page given by the test, "Imprimer" loads the build's printing
// module. No printer here (CUPS is pointed nowhere): the module offers the
// PDF, which is refused.
void FrmCalObsTest::imprimerChargeLeModuleAuPremierClic()
{
    // Set before the module is loaded, so that a printer configured on the test machine cannot be
    // found. The variable stays set for the rest of the process.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    // Checked first so that a module that cannot be loaded fails here, not later as a puzzling
    // difference between two messages.
    QVERIFY(tess::calobs::impressionmodule::charger(*m_platform));
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    // The answer has to be queued before the click, because the question is put while the click is
    // being handled.
    m_platform->queueMessageAnswer(MessageAnswer::No);
    QTest::mouseClick(controle<QPushButton>("LblCom(0)"), Qt::LeftButton);
    // The cast gives both sides of QCOMPARE the same type, which it requires.
    QCOMPARE(int(m_platform->messages().size()), 2);
    QCOMPARE(m_platform->messages()[0].prompt, tess::calobs::ImpressionPatiente::kProposePdf);
    QCOMPARE(m_platform->messages()[1].prompt, tess::calobs::ImpressionPatiente::kImpressionAnnulee);
}

void FrmCalObsTest::imprimerSansModuleLeDit()
{
    m_platform->setModuleFolder(QStringLiteral("/nonexistent"));
    // Confirms that the folder set above really makes loading fail before the window is tested.
    QVERIFY(!tess::calobs::impressionmodule::charger(*m_platform));
    QVERIFY(ouvrir());
    choisirDDR(QDate(2013, 1, 1));
    // The message names the module file the user lacks, put in place of its %1.
    const QString attendu = FrmCalObs::kImpressionIndisponible.arg(QStringLiteral("libTessalineImpression.so"));
    for (int clic = 1; clic <= 2; ++clic) {  // tried again at each click, the window still usable
        QTest::mouseClick(controle<QPushButton>("LblCom(0)"), Qt::LeftButton);
        // Exactly one new message for each click: neither a repeated box nor a silent second
        // attempt.
        QCOMPARE(int(m_platform->messages().size()), clic);
        QCOMPARE(m_platform->messages().back().prompt, attendu);
    }
    QVERIFY(m_fenetre->isVisible());
}

void FrmCalObsTest::imprimerSansImprimanteEnregistreUnPdf()
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("calendrier.pdf");
    m_shell->reglages.PractitionerName = "DURAND Claire";
    m_shell->reglages.PractitionerCommune = "Valence";
    QVERIFY(ouvrir());
    // A page given by the test takes the place of the module, so this test does not depend on the
    // built library being found.
    m_fenetre->setImpression(
        std::make_unique<tess::calobs::ImpressionParSource>(*m_platform, std::make_unique<SansImprimante>()));
    choisirDDR(QDate(2013, 1, 1));
    // Two answers for two successive questions: yes to the PDF, then the file to write.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_platform->queueChooserAnswer(pdf);
    QTest::mouseClick(controle<QPushButton>("LblCom(0)"), Qt::LeftButton);

    QCOMPARE(int(m_platform->messages().size()), 2);
    QCOMPARE(m_platform->messages()[0].prompt, tess::calobs::ImpressionPatiente::kProposePdf);
    // Just the beginning is compared, since the message goes on with the path of the file, which
    // changes at each run.
    QVERIFY(m_platform->messages()[1].prompt.startsWith(tess::calobs::ImpressionPatiente::kPdfEnregistre));
    // simplified() reduces the spaces and breaks of the page layout to single spaces, so that the
    // texts below can be searched for as plain sentences.
    const QString lu = tess::calobs::test::texteMisEnPage(pdf).simplified();
    QVERIFY2(lu.contains("DOCTEUR DURAND Claire"), qPrintable(lu));
    QVERIFY(lu.contains("Valence"));
    QVERIFY(lu.contains("TERME :15/10/2013"));
    QVERIFY(lu.contains("Imprimé le 16/02/2013 à 10:20:30"));
    QCOMPARE(m_fenetre->etat(), FrmCalObs::Etat::Affichage);  // the window stays as it was
}

void FrmCalObsTest::etiquetteEnfonceePuisRelevee()
{
    QVERIFY(ouvrir());
    auto* fermer = controle<QPushButton>("LblCom(1)");
    auto* relief = m_fenetre->findChild<tess::ReliefFrame*>();
    QVERIFY(relief);
    // Noted before the press: the label must move by one pixel each way, then return exactly here.
    const QPoint place = fermer->pos();

    QTest::mousePress(fermer, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(relief->isVisible());
    QVERIFY(relief->isPressed());
    QCOMPARE(fermer->pos(), place + QPoint(1, 1));  // 20 twips
    QCOMPARE(relief->geometryShown().border, QColor(250, 250, 250));

    // Released outside the label: no click, the label back in its place.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(-50, -50), fermer->mapToGlobal(QPointF(-50, -50)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the button, which keeps a position outside its rectangle; releasing inside
    // would be a click and would close the window.
    QApplication::sendEvent(fermer, &relache);
    QCOMPARE(fermer->pos(), place);
    QVERIFY(!relief->isPressed());
    QCOMPARE(relief->geometryShown().border, QColor(150, 150, 150));
    QVERIFY(m_fenetre);  // not closed
}

void FrmCalObsTest::fondDegradeSelonOption()
{
    m_shell->reglages.GradientBackground = tess::FlagOn;
    QVERIFY(ouvrir());
    const QImage image = m_fenetre->grab().toImage();
    // Both samples are taken three pixels from the right edge, one near the top and one near the
    // bottom, to compare the two ends of the gradient.
    const QColor haut = image.pixelColor(image.width() - 3, 3);
    const QColor bas = image.pixelColor(image.width() - 3, image.height() - 3);
    QVERIFY2(haut.lightness() > 240, qPrintable(haut.name()));
    QVERIFY2(bas.lightness() < 15, qPrintable(bas.name()));
    // "Fermer" stays readable on the dark end: some of its letters are light.
    const QRect zone = controle<QWidget>("LblCom(1)")->geometry();
    int clairs = 0;
    // Adds one for each pixel lighter than 200. The bounds are inclusive because bottom() and
    // right() are the last row and column of a QRect.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) clairs += image.pixelColor(x, y).lightness() > 200;
    QVERIFY2(clairs > 20, qPrintable(QString::number(clairs)));
}

// The focus changes the border and the press changes the inside, independently: the last row, with
// both, must show the blue border and the grey inside together.
void FrmCalObsTest::boutonsSelonFocusEtPression_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("enfonce");
    QTest::addColumn<QColor>("bord");
    QTest::addColumn<QColor>("dedans");
    const QColor gris(0x80, 0x80, 0x80);
    const QColor bleu(0x30, 0x70, 0xc0);
    QTest::newRow("au repos") << false << false << gris << QColor(Qt::white);
    QTest::newRow("focus") << true << false << bleu << QColor(Qt::white);
    QTest::newRow("enfoncé") << false << true << gris << QColor(0xe8, 0xe8, 0xe8);
    QTest::newRow("focus, enfoncé") << true << true << bleu << QColor(0xe8, 0xe8, 0xe8);
}

// "Calendrier" shows the focus by a blue border and a press by its grey
// inside; "Imprimer" and "Fermer" underline their caption with the focus.
void FrmCalObsTest::boutonsSelonFocusEtPression()
{
    QFETCH(bool, focus);
    QFETCH(bool, enfonce);
    QFETCH(QColor, bord);
    QFETCH(QColor, dedans);
    QVERIFY(ouvrir());
    // A widget reports hasFocus() only in the active window, so the window is activated before any
    // focus is given.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
    // "Calendrier" and "Imprimer" appear with the results. Choosing also leaves the focus on
    // TxtDDR, so that neither button has it at the start.
    choisirDDR(QDate(2013, 1, 1));

    auto* calendrier = controle<QPushButton>("CmdCalend");
    auto* imprimer = controle<QPushButton>("LblCom(0)");
    // Reference picture without the focus, taken before any button receives it; the underline is
    // found by comparing with it.
    const QImage imprimerSansFocus = imprimer->grab().toImage();
    if (focus) calendrier->setFocus();
    // setDown() gives the pressed look without emitting clicked(), so the window stays on its
    // results.
    calendrier->setDown(enfonce);
    QCOMPARE(calendrier->hasFocus(), focus);
    const QImage image = calendrier->grab().toImage();
    const int milieu = image.height() / 2;
    QCOMPARE(image.pixelColor(0, milieu), bord);
    // The border is one pixel wide at rest and two with the focus: column 1 belongs to the inside
    // in the first case and to the border in the second. Column 3 is inside in both.
    QCOMPARE(image.pixelColor(1, milieu), focus ? bord : dedans);
    QCOMPARE(image.pixelColor(image.width() - 1, milieu), bord);
    QCOMPARE(image.pixelColor(3, milieu), dedans);
    calendrier->setDown(false);

    // The rows without focus have nothing to underline and end here.
    if (!focus) return;
    imprimer->setFocus();
    QVERIFY(imprimer->hasFocus());
    const QImage imprimerAvecFocus = imprimer->grab().toImage();
    // The underline: a row under the caption darkens across most of its width.
    int ligneSoulignee = -1;
    // Stops at the first row from the top that qualifies.
    for (int y = 0; y < imprimerAvecFocus.height() && ligneSoulignee < 0; ++y) {
        int sombres = 0;
        for (int x = 0; x < imprimerAvecFocus.width(); ++x)
            sombres += imprimerAvecFocus.pixelColor(x, y).lightness() < imprimerSansFocus.pixelColor(x, y).lightness() - 60;
        // A row qualifies when more than a fifth of its pixels have darkened by over 60 levels:
        // for a width of 100, at least 21 of them.
        if (sombres > imprimerAvecFocus.width() / 5) ligneSoulignee = y;
    }
    // Also fails when no row was found, since -1 is below any half height.
    QVERIFY2(ligneSoulignee > imprimerAvecFocus.height() / 2, qPrintable(QString::number(ligneSoulignee)));
}

void FrmCalObsTest::dateInverseeSousLaSouris()
{
    QVERIFY(ouvrir());
    auto* date = controle<QLabel>("TxtDate");
    // Expected colours come from the application's palette, so the test does not depend on the
    // theme in use.
    const QPalette systeme = QGuiApplication::palette();
    const QPointF centre = date->rect().center();
    // QEnterEvent wants the same point three times: in the label, in the window and on the screen.
    QEnterEvent entree(centre, date->mapTo(m_fenetre, centre), date->mapToGlobal(centre));
    QApplication::sendEvent(date, &entree);
    // Under the mouse the label swaps its roles: the text colour becomes the background and the
    // Base colour becomes the text.
    QCOMPARE(date->palette().color(QPalette::Window), systeme.color(QPalette::WindowText));
    QCOMPARE(date->palette().color(QPalette::WindowText), systeme.color(QPalette::Base));

    const QPointF nu(5, m_fenetre->height() - 5);  // the bare window
    QMouseEvent mouvement(QEvent::MouseMove, nu, m_fenetre->mapToGlobal(nu), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    // No leave event is sent to the label: the move received by the window itself must be enough
    // to restore its colours.
    QApplication::sendEvent(m_fenetre, &mouvement);
    QCOMPARE(date->palette().color(QPalette::Window), systeme.color(QPalette::Base));
    QCOMPARE(date->palette().color(QPalette::WindowText), systeme.color(QPalette::WindowText));
}

void FrmCalObsTest::controlesAccessiblesAuClavier()
{
    QVERIFY(ouvrir());
    QTRY_VERIFY(controle<QWidget>("TxtDDR"));  // built after the first paint
    for (const char* nom : {"Calendar", "CmdAv", "CmdAp", "CmdCalend", "LblCom(0)", "LblCom(1)", "TxtDDR", "TxtDebut",
                            "TxtTerme", "TxtConge", "TxtEchos", "TxtEx", "TxtExs", "TxtAge", "TxtDates"}) {
        QWidget* w = controle<QWidget>(nom);
        QVERIFY2(w, nom);
        // Three ways to be reached by keyboard: the control takes Tab itself, hands the focus to a
        // proxy, or contains other widgets, as the calendar does with its grid of days.
        const bool parTabulation = (w->focusPolicy() & Qt::TabFocus) || (w->focusProxy() != nullptr) ||
                                   !w->findChildren<QWidget*>().isEmpty();
        QVERIFY2(parTabulation, nom);
        const auto* bouton = qobject_cast<QPushButton*>(w);
        // A button may be announced by its own caption; any other control needs an accessible
        // name.
        QVERIFY2(!w->accessibleName().isEmpty() || (bouton && !bouton->text().isEmpty()), nom);
    }
}

// "<<" and ">>" choose day 1 of the next month; the calendar's own arrows
// only show another month: a screen reader hears four different acts.
void FrmCalObsTest::boutonsDeMoisNommesParCeQuIlsFont()
{
    QVERIFY(ouvrir());
    // Asks the accessibility interface, as a screen reader would, and not accessibleName(): the
    // interface can also take the name from a caption.
    const auto lu = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    // These are the object names Qt itself gives to the arrows inside QCalendarWidget; the null
    // check below would reveal a change.
    QWidget* flecheAv = calendrier()->findChild<QWidget*>(QStringLiteral("qt_calendar_prevmonth"));
    QWidget* flecheAp = calendrier()->findChild<QWidget*>(QStringLiteral("qt_calendar_nextmonth"));
    QVERIFY(flecheAv && flecheAp);
    QCOMPARE(lu(controle<QWidget>("CmdAv")), QStringLiteral("Aller au premier jour du mois précédent"));
    QCOMPARE(lu(controle<QWidget>("CmdAp")), QStringLiteral("Aller au premier jour du mois suivant"));
    QCOMPARE(lu(flecheAv), QStringLiteral("Afficher le mois précédent"));
    QCOMPARE(lu(flecheAp), QStringLiteral("Afficher le mois suivant"));
    QCOMPARE(flecheAv->toolTip(), lu(flecheAv));

    // Each does what it says.
    const QDate choisie = calendrier()->selectedDate();
    QTest::mouseClick(flecheAv, Qt::LeftButton);
    QCOMPARE(calendrier()->selectedDate(), choisie);
    // Both sides are brought to day 1, as the calendar reports a page by year and month. With
    // 16/02/2013 selected, the page is January 2013.
    QCOMPARE(QDate(calendrier()->yearShown(), calendrier()->monthShown(), 1),
             QDate(choisie.year(), choisie.month(), 1).addMonths(-1));
    emit controle<LumenButton>("CmdAp")->Click();
    // The page now shows January while 16/02/2013 is still selected, and the button goes to
    // 01/03/2013: it counts from the selected day, not from the page shown.
    QCOMPARE(calendrier()->selectedDate(), QDate(choisie.year(), choisie.month(), 1).addMonths(1));
}

TESS_MAIN_ECRAN_1024(FrmCalObsTest)
#include "frmcalobs_test.moc"
