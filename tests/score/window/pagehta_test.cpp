// Page 4: the class and its colour follow every list at once; the reset
// empties the class but leaves the lists enabled.
#include "bancscore.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/pagehta.h"

#include <QLabel>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

// Drives page 4 through its five lists and its buttons, then reads the labels back. Each test
// opens a window from its own BancScore, so no choice carries over to the next one. choisis sets a
// list, and LblRisque, its palette and LblComment are compared right after it; the buttons are
// fired through AccessKeyPressed, and banc.platform records the help they ask for.
class TestPageHta : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the locale is in place before any page is
    // built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void classeEtCouleur()
    {
        BancScore banc;
        PageHta& p = *banc.ouvre().pageHta();
        for (QComboBox* liste : {p.CboTA, p.CboRisque, p.CboOC, p.CboDiabete, p.CboMCR}) QVERIFY(liste->isEnabled());
        choisis(p.CboTA, 0);
        choisis(p.CboRisque, 0);
        choisis(p.CboOC, 0);
        choisis(p.CboDiabete, 0);
        QCOMPARE(p.LblRisque->text(), QString());  // one list still without a choice
        choisis(p.CboMCR, 0);
        QCOMPARE(p.LblRisque->text(), QStringLiteral("Risque faible"));
        QCOMPARE(p.LblRisque->palette().color(QPalette::WindowText), QColor(0, 0xC0, 0));
        QCOMPARE(p.LblComment->text(),
                 QStringLiteral("Traitement après échec de 6 mois de mesures hygiéno-diététiques bien conduites."));

        // One list is enough to move the class: with the other four still at 0, index 1 here takes
        // it from low to high.
        choisis(p.CboDiabete, 1);
        QCOMPARE(p.LblRisque->text(), QStringLiteral("Risque élevé"));
        QCOMPARE(p.LblRisque->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

        // Diabetes goes back to 0 first, so that the medium class comes from CboTA alone.
        choisis(p.CboDiabete, 0);
        choisis(p.CboTA, 1);
        QCOMPARE(p.LblRisque->text(), QStringLiteral("Risque moyen"));
        QCOMPARE(p.LblRisque->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0));
    }

    void remiseAZero()
    {
        BancScore banc;
        PageHta& p = *banc.ouvre().pageHta();
        for (QComboBox* liste : {p.CboTA, p.CboRisque, p.CboOC, p.CboDiabete, p.CboMCR}) choisis(liste, 1);
        // Without a class shown here, the empty texts after the reset would prove nothing.
        QVERIFY(!p.LblRisque->text().isEmpty());
        p.CmdRAZ->AccessKeyPressed();
        for (QComboBox* liste : {p.CboTA, p.CboRisque, p.CboOC, p.CboDiabete, p.CboMCR}) {
            QCOMPARE(liste->currentIndex(), -1);
            QVERIFY(liste->isEnabled());
        }
        QCOMPARE(p.LblRisque->text(), QString());
        QCOMPARE(p.LblComment->text(), QString());
    }

    void aides()
    {
        BancScore banc;
        PageHta& p = *banc.ouvre().pageHta();
        p.CmdInfoHTA->AccessKeyPressed();
        p.CmdRisque->AccessKeyPressed();
        QCOMPARE(banc.platform.helpShown().size(), std::size_t(2));
        QCOMPARE(banc.platform.helpShown()[0].topic, 23);
        QCOMPARE(banc.platform.helpShown()[1].topic, 24);
    }
};

QTEST_MAIN(TestPageHta)
#include "pagehta_test.moc"
