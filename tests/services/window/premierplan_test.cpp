/*
 * Checks PremierPlan, which puts a window above the others or back among them. It returns 1 when
 * it acted, and 0 when the position asks for nothing or the window is minimised.
 */
#include <QTest>
#include <QWidget>

#include "services/window/premierplan.h"

class PremierPlanTest : public QObject {
    Q_OBJECT
private slots:
    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("-1 au-dessus de tout") << -1 << 1 << true;
        QTest::newRow("-2 parmi les fenêtres") << -2 << 1 << false;
        QTest::newRow("0 : rien") << 0 << 0 << false;
    }

    void positions()
    {
        QFETCH(int, position);
        QFETCH(int, result);
        QFETCH(bool, onTop);
        QWidget note;
        note.setGeometry(40, 50, 200, 100);
        note.show();
        QCOMPARE(tess::PremierPlan(note, position), result);
        QCOMPARE(note.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        // Qt hides a shown window when setWindowFlags is called on it, so the note must be found
        // visible again after the change.
        QVERIFY(note.isVisible());
        QCOMPARE(note.size(), QSize(200, 100));  // neither moved nor sized
    }

    void back_among_ordinary_windows()
    {
        QWidget note;
        note.show();
        // Puts the flag on first, so that the next call has something to take off; the -2 row
        // above starts without it.
        QCOMPARE(tess::PremierPlan(note, tess::kAuDessusDeTout), 1);
        QCOMPARE(tess::PremierPlan(note, tess::kParmiLesFenetres), 1);
        QVERIFY(!note.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void minimised_window_untouched()
    {
        QWidget note;
        note.showMinimized();
        // The flag is checked as well as the 0, so a refusal that had still changed the window
        // would fail.
        QCOMPARE(tess::PremierPlan(note, tess::kAuDessusDeTout), 0);
        QVERIFY(!note.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(PremierPlanTest)
#include "premierplan_test.moc"
