// Each page of the risk-score window and its notice, filled with a computed
// case: each label and button it shows is read by a screen reader as shown,
// and Tab reaches only what is seen (the same checks as Orvane's windows).
// A new page or window joins with one row of kFenetres.
#include "bancscore.h"

#include "../../services/window/lecteurecran.h"
#include "score/window/frmmessage.h"
#include "score/window/pageframingham.h"
#include "score/window/pagehta.h"
#include "score/window/pageinsuffisance.h"
#include "score/window/pageldl.h"
#include "score/window/barrerisque.h"
#include "score/window/pagescore2.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QWindow>

#include <functional>

using namespace tess::score;
using namespace tess::score::test;

namespace {

// One row of the table: nom becomes the row's name in the test output, and ouvreEtRemplit opens
// the window on the bench it is given, fills it, and returns the widget to check, which need not
// be the main window.
struct Fenetre {
    const char* nom;
    std::function<QWidget*(BancScore&)> ouvreEtRemplit;
};

// Writes the tab number to score.ini before opening, since the file chooses the page shown first.
// The number counts from 1 while Tbs counts from 0: Framingham is 2 here but setCurrentIndex(1).
FrmScore& ouvreSurOnglet(BancScore& banc, int onglet)
{
    banc.ecris(QStringLiteral("score.ini"), QByteArray::number(onglet) + "\r\n");
    return banc.ouvre();
}

// score2LuAvecSesValeurs takes the SCORE2 row by its position, 4, so a new row goes after it, or
// that index must change too.
const Fenetre kFenetres[] = {
    {"LDL-cholestérol",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 1);
         f.pageLdl()->Chk[1]->click();
         f.pageLdl()->Chk[3]->click();
         return &f;
     }},
    {"Framingham",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 2);
         remplisFramingham(*f.pageFramingham());
         return &f;
     }},
    {"insuffisance cardiaque",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 3);
         remplisFemme(*f.pageInsuffisance());
         return &f;
     }},
    {"risque et HTA",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 4);
         PageHta& p = *f.pageHta();
         for (QComboBox* liste : {p.CboTA, p.CboRisque, p.CboOC, p.CboDiabete, p.CboMCR}) choisis(liste, 0);
         return &f;
     }},
    {"SCORE2",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 5);
         PageScore2& p = *f.pageScore2();
         // These seven entries give the 4,2 % and the low to moderate category that
         // score2LuAvecSesValeurs expects; changing one of them means changing those texts as
         // well. The decimal commas match the French locale set in initTestCase.
         p.OptS.options[1]->click();
         p.OptTabac.options[1]->click();
         p.OptDiabete.options[0]->click();
         p.TxtAge->setText(QStringLiteral("50"));
         p.TxtPAS->setText(QStringLiteral("140"));
         p.TxtCT->setText(QStringLiteral("2,13"));
         p.TxtHDL->setText(QStringLiteral("0,5"));
         return &f;
     }},
    {"SCORE2 hors limites",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 5);
         f.pageScore2()->TxtAge->setText(QStringLiteral("95"));
         return &f;
     }},
    // A page built when its tab is first chosen reads as one built at opening.
    {"Framingham choisi après l'ouverture",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = ouvreSurOnglet(b, 1);
         f.Tbs->setCurrentIndex(1);
         remplisFramingham(*f.pageFramingham());
         return &f;
     }},
    {"LDL-cholestérol choisi après l'ouverture",
     [](BancScore& b) -> QWidget* {
         // Opens on another tab first, so that the LDL page is reached by a tab change and not by
         // the opening itself.
         FrmScore& f = ouvreSurOnglet(b, 4);
         f.Tbs->setCurrentIndex(0);
         f.pageLdl()->Chk[3]->click();
         return &f;
     }},
    {"notice à la fermeture",
     [](BancScore& b) -> QWidget* {
         FrmScore& f = b.ouvre();
         // The close comes first because the notice belongs to the closing; the widget returned is
         // the notice, not the window just closed.
         f.close();
         return f.notice();
     }},
};

}  // namespace

// Runs two checks over the rows of kFenetres, one for what the screen reader reads and one for
// what Tab reaches, plus a check of exact texts on the SCORE2 row. Qt Test calls init and cleanup
// around each row, so a row starts with its own bench and sees no choices left by the one before.
class TestLecteurEcran : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void init() { m_banc = std::make_unique<BancScore>(); }
    void cleanup() { m_banc.reset(); }

    void chaqueFenetre_data()
    {
        QTest::addColumn<int>("rangee");
        for (int i = 0; i < int(std::size(kFenetres)); ++i) QTest::newRow(kFenetres[i].nom) << i;
    }
    // Qt Test finds the rows of a test by its name followed by _data, so both tests over the table
    // need a function of their own that passes on to the shared one.
    void lecteurLitCeQueMontreLaFenetre_data() { chaqueFenetre_data(); }
    void lecteurLitCeQueMontreLaFenetre()
    {
        QWidget* fenetre = ouvre();
        QVERIFY(fenetre);
        // The faults are collected and joined one per line, so a single failed run shows them
        // together instead of stopping at the first.
        const QStringList fautes = tess::test::nonLus(*fenetre);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }
    // The SCORE2 page's result, category and bar are read with their values.
    void score2LuAvecSesValeurs()
    {
        QWidget* fenetre = tess::test::montreEtActive(kFenetres[4].ouvreEtRemplit(*m_banc));
        QVERIFY(fenetre);
        // The cast holds because the SCORE2 row returns the FrmScore itself; the notice row, for
        // one, returns another widget.
        const PageScore2& p = *static_cast<FrmScore*>(fenetre)->pageScore2();
        QCOMPARE(tess::test::lu(p.LblRisque, QAccessible::Name), QStringLiteral("Risque à 10 ans : 4,2 %"));
        QCOMPARE(tess::test::lu(p.LblCategorie, QAccessible::Name),
                 QStringLiteral("Catégorie : risque faible à modéré"));
        QCOMPARE(tess::test::lu(p.LblModele, QAccessible::Name), QStringLiteral("Modèle : SCORE2"));
        QCOMPARE(tess::test::lu(p.Barre, QAccessible::Value), QStringLiteral("4,2 %"));
        QCOMPARE(tess::test::lu(p.TxtCT, QAccessible::Name), QStringLiteral("Cholestérol total (g/l)"));
    }

    void tabNAtteintQueLeVisible_data() { chaqueFenetre_data(); }
    void tabNAtteintQueLeVisible()
    {
        QWidget* fenetre = ouvre();
        QVERIFY(fenetre);
        const QStringList fautes = tess::test::tabHorsDeVue(*fenetre);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }

private:
    // QFETCH reads the current data row, so this may only be called from a test whose _data
    // function fills the rangee column.
    QWidget* ouvre()
    {
        QFETCH(int, rangee);
        return tess::test::montreEtActive(kFenetres[rangee].ouvreEtRemplit(*m_banc));
    }

    // Made in init and dropped in cleanup; the window under test was opened through it, so the
    // bench has to last until the checks are done.
    std::unique_ptr<BancScore> m_banc;
};

QTEST_MAIN(TestLecteurEcran)
#include "lecteurecran_test.moc"
