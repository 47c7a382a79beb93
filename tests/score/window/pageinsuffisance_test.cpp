// Page 3: the sex refills its lists and starts the page afresh; the BMI is
// required for women only; the reset keeps the last sex's items.
#include "bancscore.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/pageinsuffisance.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

namespace {


}  // namespace

// Works page 3 the way a user would: a sex is clicked in OptHF, which fills and enables the lists,
// then items are chosen and the points in PIC, their sum in PICtot and the band in RIC are read
// back. The sex has to come first, because the lists are disabled until then. Each test opens its
// own window from a new BancScore; remplisFemme is the shared shortcut for a woman with a full set
// of choices.
class TestPageInsuffisance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // sexe is the index of the button in OptHF.options, 0 for a man and 1 for a woman; imc tells
    // whether that sex leaves CboBMI enabled.
    void listesSelonLeSexe_data()
    {
        QTest::addColumn<int>("sexe");
        QTest::addColumn<QStringList>("pas");
        QTest::addColumn<QStringList>("fc");
        QTest::addColumn<QStringList>("diabete");
        QTest::addColumn<bool>("imc");
        QTest::newRow("homme") << 0
                               << QStringList{"< 120", "120-139", "140-169", "170-189", "190-219", "> 219"}
                               << QStringList{"< 55", "55-64", "65-79", "80-89", "90-104", "> 104"}
                               << QStringList{"oui", "non"} << false;
        QTest::newRow("femme") << 1 << QStringList{"< 140", "140-209", "> 209"}
                               << QStringList{"<= 59", "60-79", "80-104", "> 104"}
                               << QStringList{"oui sans valvulopathie", "oui avec valvulopathie", "non"} << true;
    }
    void listesSelonLeSexe()
    {
        QFETCH(int, sexe);
        QFETCH(QStringList, pas);
        QFETCH(QStringList, fc);
        QFETCH(QStringList, diabete);
        QFETCH(bool, imc);
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        for (QComboBox* liste : {p.CboAgeIC, p.CboBMI, p.CboPAS, p.CboFC, p.CboHVG, p.CboD, p.CboV, p.CboMC})
            QVERIFY(!liste->isEnabled());
        p.OptHF.options[static_cast<std::size_t>(sexe)]->click();
        QCOMPARE(items(p.CboPAS), pas);
        QCOMPARE(items(p.CboFC), fc);
        QCOMPARE(items(p.CboD), diabete);
        QCOMPARE(p.CboBMI->isEnabled(), imc);
        for (QComboBox* liste : {p.CboAgeIC, p.CboPAS, p.CboFC, p.CboHVG, p.CboD, p.CboV, p.CboMC})
            QVERIFY(liste->isEnabled());
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents, so the check does not need the window to be on screen.
        QVERIFY(p.ImgIC->isHidden());
        QCOMPARE(items(p.CboHVG), (QStringList{"oui", "non"}));
    }

    void changerDeSexeRepartDeZero()
    {
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        remplisFemme(p);
        QCOMPARE(p.PICtot->text(), QStringLiteral("40"));
        QCOMPARE(p.RIC->text(), QStringLiteral(">20 %"));

        // From a filled woman's page straight to a man, with no reset between: choices, points,
        // total and band must all go, and the pressure list passes from three items to the man's
        // six.
        p.OptHF.options[0]->click();
        for (QComboBox* liste : {p.CboAgeIC, p.CboBMI, p.CboPAS, p.CboFC, p.CboHVG, p.CboD, p.CboV, p.CboMC})
            QCOMPARE(liste->currentIndex(), -1);
        for (QLabel* label : p.PIC) QCOMPARE(label->text(), QString());
        QCOMPARE(p.PICtot->text(), QString());
        QCOMPARE(p.RIC->text(), QString());
        QVERIFY(!p.CboBMI->isEnabled());
        QCOMPARE(p.CboPAS->count(), 6);
    }

    void femmeSansImcPasDeBande()
    {
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        p.OptHF.options[1]->click();
        // CboBMI is left out on purpose: the seven other choices give a total, but the band has to
        // wait for the eighth.
        for (QComboBox* liste : {p.CboAgeIC, p.CboPAS, p.CboFC, p.CboHVG, p.CboD, p.CboV, p.CboMC})
            choisis(liste, liste->count() - 1);
        QCOMPARE(p.PICtot->text(), QStringLiteral("14"));  // 9 + 2 + 3, the rest "non"
        QCOMPARE(p.RIC->text(), QString());
        choisis(p.CboBMI, 0);
        QCOMPARE(p.RIC->text(), QStringLiteral("1-10 %"));
    }

    // age and pas are list indexes, and in these rows they equal the points: index 9 and index 5
    // make 14. Rows 4 and 5 stand on either side of the change from "<1 %" to "1-10 %"; 14 is
    // still in the second band.
    void hommeLimites_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("pas");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("bande");
        QTest::newRow("4 points") << 4 << 0 << "4" << "<1 %";
        QTest::newRow("5 points") << 5 << 0 << "5" << "1-10 %";
        QTest::newRow("14 points") << 9 << 5 << "14" << "1-10 %";
    }
    void hommeLimites()
    {
        QFETCH(int, age);
        QFETCH(int, pas);
        QFETCH(QString, total);
        QFETCH(QString, bande);
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        p.OptHF.options[0]->click();
        choisis(p.CboAgeIC, age);
        choisis(p.CboPAS, pas);
        choisis(p.CboFC, 0);
        // For a man index 1 is "non" in CboHVG and CboD; the expected totals leave no room for
        // points from these four lists.
        for (QComboBox* liste : {p.CboHVG, p.CboD, p.CboV, p.CboMC}) choisis(liste, 1);
        // No BMI is chosen for a man, so this label stays empty while the total and the band are
        // filled.
        QCOMPARE(p.PIC[1]->text(), QString());
        QCOMPARE(p.PICtot->text(), total);
        QCOMPARE(p.RIC->text(), bande);
    }

    void remiseAZeroGardeLesItemsDuDernierSexe()
    {
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        remplisFemme(p);
        p.CmdResetIC->AccessKeyPressed();
        QVERIFY(!p.OptHF.options[0]->isChecked() && !p.OptHF.options[1]->isChecked());
        for (QComboBox* liste : {p.CboAgeIC, p.CboBMI, p.CboPAS, p.CboFC, p.CboHVG, p.CboD, p.CboV, p.CboMC}) {
            QCOMPARE(liste->currentIndex(), -1);
            QVERIFY(!liste->isEnabled());
        }
        // Three pressure items are the woman's list, a man's has six: the reset clears the choices
        // and disables the lists but does not refill them.
        QCOMPARE(p.CboPAS->count(), 3);
        QCOMPARE(p.CboD->itemText(0), QStringLiteral("oui sans valvulopathie"));
        QCOMPARE(p.PICtot->text(), QString());
        QCOMPARE(p.RIC->text(), QString());
        QVERIFY(!p.ImgIC->isHidden());
    }

    void aideSujet22()
    {
        BancScore banc;
        PageInsuffisance& p = *banc.ouvre().pageInsuffisance();
        p.CmdInfoIC->AccessKeyPressed();
        QCOMPARE(banc.platform.helpShown().size(), std::size_t(1));
        QCOMPARE(banc.platform.helpShown()[0].kind, ScriptedPlatform::HelpRecord::WhatsThis);
        QCOMPARE(banc.platform.helpShown()[0].topic, 22);
        // The cast gives QCOMPARE two operands of the same pointer type, which its template needs.
        QCOMPARE(banc.platform.helpShown()[0].control.data(), static_cast<QWidget*>(p.CmdInfoIC));
    }
};

QTEST_MAIN(TestPageInsuffisance)
#include "pageinsuffisance_test.moc"
