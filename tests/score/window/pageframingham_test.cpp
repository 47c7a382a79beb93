// Page 2: the order in which the lists open, points that follow the age,
// the sex and the treatment, partial totals and the reset.
#include "bancscore.h"

#include "lumenkit/lumenbutton.h"
#include "score/window/pageframingham.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

namespace {

// The points shown beside the five lists, in the order age, total cholesterol, HDL, tobacco, blood
// pressure; an empty text means that the list has given no points yet.
QStringList points(const PageFramingham& p)
{
    QStringList textes;
    for (const QLabel* label : p.P) textes << label->text();
    return textes;
}

// Same order as points(), so position 2 is HDL in both.
QList<bool> actives(const PageFramingham& p)
{
    return {p.CboAge->isEnabled(), p.CboCT->isEnabled(), p.CboHDL->isEnabled(), p.CboT->isEnabled(),
            p.CboPA->isEnabled()};
}

}  // namespace

// Drives the page as a user would, by clicking options and choosing list entries, then reads back
// which lists are open, the points, their total PTot and the risks RCV and RCVR. The sex comes
// first in these tests because the lists stay closed without it. The expected texts are for the
// French locale set once at the start.
class TestPageFramingham : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void ordreDOuverture()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        QCOMPARE(actives(p), (QList<bool>{false, false, false, false, false}));
        QVERIFY(p.OptPA.options[0]->isEnabled());
        // isHidden and not isVisible: the page may be on a tab that is not shown, where isVisible
        // would be false whatever the page decided for the arrow.
        QVERIFY(!p.Img->isHidden());

        p.OptS.options[1]->click();  // Femme
        // The sex opens age and HDL. Cholesterol and tobacco also wait for the age, on which their
        // points depend, and blood pressure waits for the treatment option.
        QCOMPARE(actives(p), (QList<bool>{true, false, true, false, false}));
        QVERIFY(p.Img->isHidden());
        QCOMPARE(p.PTot->text(), QString());  // nothing chosen yet

        choisis(p.CboAge, 0);
        QCOMPARE(actives(p), (QList<bool>{true, true, true, true, false}));

        p.OptPA.options[1]->click();  // Traitée
        QCOMPARE(actives(p), (QList<bool>{true, true, true, true, true}));
    }

    void laPageNeBougePasQuandLaFlecheDisparait()
    {
        BancScore banc;
        // Opens straight on this page, since the position of a list only means something once the
        // page is shown and laid out.
        banc.ecris("score.ini", "2\r\n");
        PageFramingham& p = *banc.ouvre().pageFramingham();
        QVERIFY(p.isVisible());
        QCoreApplication::processEvents();
        const QPoint placeDeLAge = p.CboAge->pos();
        p.OptS.options[0]->click();  // Homme
        QVERIFY(p.Img->isHidden());
        // Lets a layout requested by hiding the arrow take place; without this turn of the event
        // loop the old position would still be read and the test would pass for nothing.
        QCoreApplication::processEvents();
        QCOMPARE(p.CboAge->pos(), placeDeLAge);
    }

    void listesDansLOrdre()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        QCOMPARE(items(p.CboAge), (QStringList{"20-34", "35-39", "40-44", "45-49", "50-54", "55-59", "60-64",
                                               "65-69", "70-74", "75-79"}));
        QCOMPARE(items(p.CboCT), (QStringList{"<1,60", "1,60-1,90", "2,00-2,39", "2,40-2,79", ">2,80"}));
        // HDL runs from the highest range to the lowest, unlike the other ranges. The tests choose
        // entries by index, so a change of order would change what they choose.
        QCOMPARE(items(p.CboHDL), (QStringList{">0,60", "0,50-0,59", "0,40-0,49", "<0,40"}));
        QCOMPARE(items(p.CboT), (QStringList{"Non fumeur", "Fumeur"}));
        QCOMPARE(items(p.CboPA), (QStringList{"<120", "120-129", "130-139", "140-159", ">160"}));
        for (QComboBox* liste : {p.CboAge, p.CboCT, p.CboHDL, p.CboT, p.CboPA}) {
            QCOMPARE(liste->currentIndex(), -1);
            QVERIFY(!liste->isEditable());
        }
    }

    void auClavier()
    {
        BancScore banc;
        FrmScore& f = banc.ouvre();
        f.Tbs->setCurrentIndex(1);
        f.activateWindow();
        // Key presses need an active window for the focus to be on the list.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        PageFramingham& p = *f.pageFramingham();
        // Opens the HDL list; while it is disabled, the Down key would do nothing.
        p.OptS.options[0]->click();
        p.CboHDL->setFocus();
        QTest::keyClick(p.CboHDL, Qt::Key_Down);
        // Down moves from no choice, -1, to the first entry, >0,60, which is worth -1 point; as
        // the only points so far, they are also the total.
        QCOMPARE(p.CboHDL->currentIndex(), 0);
        QCOMPARE(p.P[2]->text(), QStringLiteral("-1"));
        QCOMPARE(p.PTot->text(), QStringLiteral("-1"));
    }

    void lAgeChangeLesPointsDuCholesterolEtDuTabac()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        p.OptS.options[0]->click();
        choisis(p.CboAge, 1);  // 35-39
        choisis(p.CboCT, 3);   // 2,40-2,79
        choisis(p.CboT, 1);    // Fumeur
        QCOMPARE(points(p), (QStringList{"-4", "9", "", "8", ""}));
        // -4 + 9 + 8 = 13. The total adds up what is chosen, but the risk stays empty while HDL
        // and blood pressure have no points.
        QCOMPARE(p.PTot->text(), QStringLiteral("13"));  // partial total
        QCOMPARE(p.RCV->text(), QString());

        choisis(p.CboAge, 4);  // 50-54
        // 6 + 4 + 3 = 13, the same total as before, so only the separate points show that
        // cholesterol and tobacco were counted again for the new age.
        QCOMPARE(points(p), (QStringList{"6", "4", "", "3", ""}));
        QCOMPARE(p.PTot->text(), QStringLiteral("13"));
    }

    void sexeEtTraitementRecalculent()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        p.OptS.options[0]->click();  // Homme
        choisis(p.CboAge, 9);        // 75-79
        choisis(p.CboCT, 4);
        choisis(p.CboHDL, 3);
        choisis(p.CboT, 1);
        p.OptPA.options[0]->click();
        choisis(p.CboPA, 4);
        QCOMPARE(points(p), (QStringList{"13", "1", "2", "1", "2"}));
        // 13 + 1 + 2 + 1 + 2 = 19.
        QCOMPARE(p.PTot->text(), QStringLiteral("19"));
        QCOMPARE(p.RCV->text(), QStringLiteral("=>30 %"));
        QCOMPARE(p.RCVR->text(), QStringLiteral("=>20,00 %"));

        // The choices in the lists stay as they are and only their points are looked up again: 16
        // + 2 + 2 + 1 + 4 = 25.
        p.OptS.options[1]->click();  // Femme
        QCOMPARE(points(p), (QStringList{"16", "2", "2", "1", "4"}));
        QCOMPARE(p.PTot->text(), QStringLiteral("25"));
        QCOMPARE(p.RCV->text(), QStringLiteral("=>30 %"));

        p.OptPA.options[1]->click();  // Traitée
        // Only the blood pressure points depend on the treatment: they go from 4 to 6, and the
        // total from 25 to 27.
        QCOMPARE(p.P[4]->text(), QStringLiteral("6"));
        QCOMPARE(p.PTot->text(), QStringLiteral("27"));
    }

    void femmeJeuneMoinsHuit()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        p.OptS.options[1]->click();
        // The first entry of all five lists gives a total below zero, which must still show a risk
        // and not be taken for an unfinished entry.
        choisis(p.CboAge, 0);
        choisis(p.CboCT, 0);
        choisis(p.CboHDL, 0);
        choisis(p.CboT, 0);
        p.OptPA.options[0]->click();
        choisis(p.CboPA, 0);
        QCOMPARE(p.PTot->text(), QStringLiteral("-8"));
        QCOMPARE(p.RCV->text(), QStringLiteral("< 1 %"));
        QCOMPARE(p.RCVR->text(), QStringLiteral("<0,67 %"));
    }

    void remiseAZero()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        p.OptS.options[0]->click();
        choisis(p.CboAge, 2);
        choisis(p.CboCT, 0);
        choisis(p.CboHDL, 1);
        choisis(p.CboT, 0);
        p.OptPA.options[1]->click();
        choisis(p.CboPA, 0);
        // Shows that there is a complete result to clear; otherwise the empty texts checked after
        // the reset would prove nothing.
        QCOMPARE(p.RCV->text(), QStringLiteral("1 %"));

        p.CmdReset->AccessKeyPressed();
        // Buttons that exclude each other normally keep one checked once a choice is made, so
        // going back to none is checked for both pairs.
        QVERIFY(!p.OptS.options[0]->isChecked() && !p.OptS.options[1]->isChecked());
        QVERIFY(!p.OptPA.options[0]->isChecked() && !p.OptPA.options[1]->isChecked());
        QCOMPARE(actives(p), (QList<bool>{false, false, false, false, false}));
        for (QComboBox* liste : {p.CboAge, p.CboCT, p.CboHDL, p.CboT, p.CboPA}) QCOMPARE(liste->currentIndex(), -1);
        QCOMPARE(points(p), (QStringList{"", "", "", "", ""}));
        QCOMPARE(p.PTot->text(), QString());
        QCOMPARE(p.RCV->text(), QString());
        QCOMPARE(p.RCVR->text(), QString());
        QVERIFY(!p.Img->isHidden());
    }

    void aideSujet19()
    {
        BancScore banc;
        PageFramingham& p = *banc.ouvre().pageFramingham();
        p.CmdAide->AccessKeyPressed();
        // Checked before the first record is read; a failed QCOMPARE leaves the test, so an empty
        // list is never indexed.
        QCOMPARE(banc.platform.helpShown().size(), std::size_t(1));
        const auto& aide = banc.platform.helpShown()[0];
        QCOMPARE(aide.kind, ScriptedPlatform::HelpRecord::Topic);
        QCOMPARE(aide.book, QStringLiteral("Aide_Orvane"));
        QCOMPARE(aide.topic, 19);
    }
};

QTEST_MAIN(TestPageFramingham)
#include "pageframingham_test.moc"
