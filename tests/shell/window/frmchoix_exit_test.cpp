// Leaving the program: the question, the farewell window and its timer,
// the close box, and the tray icons removed on the way out.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "platform/trayicon.h"
#include "shell/window/frmchoix.h"
#include "shell/window/frmorv.h"
#include "testfolder.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

// Checks how a FrmChoix window ends, on a ScriptedPlatform that answers message boxes from a queue
// and records the prompts and sounds. The toolbar button and the tray menu entry ask first: No
// leaves the window as it was, while Yes minimises it and shows a FrmORV window, whose timer
// delays the unloaded signal. Closing the window skips both steps and emits unloaded at once.
// Answers must be queued before the action that asks, because the action has used them by the time
// it returns. The last test covers minimising, which stops the clock but ends nothing.
class FrmChoixExitTest : public QObject {
    Q_OBJECT

    static FrmORV* farewellWindow()
    {
        // The window under test creates the farewell itself, so it has to be found among the
        // application's top-level widgets. One that is hidden but not yet deleted counts as gone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* farewell = qobject_cast<FrmORV*>(w); farewell && farewell->isVisible())
                return farewell;
        return nullptr;
    }

private slots:
    void answeringNoChangesNothing()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        platform.queueMessageAnswer(MessageAnswer::No);
        emit window.toolbarButton(6)->Click();
        const auto& question = platform.messages().front();
        QCOMPARE(question.prompt, QStringLiteral("Etes vous sûr de vouloir quitter ?"));
        QCOMPARE(question.title, QStringLiteral("Fin de Programme"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QVERIFY(!farewellWindow());
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QCOMPARE(unloaded.count(), 0);
    }

    void answeringYesShowsTheFarewellThenUnloads_data()
    {
        QTest::addColumn<bool>("fromTray");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<std::vector<SoundId>>("sounds");
        QTest::newRow("toolbar, sound on") << false << true
                                           << std::vector<SoundId>{SoundId::Click, SoundId::Farewell};
        QTest::newRow("toolbar, sound off") << false << false << std::vector<SoundId>{};
        // The tray path stays silent even with the sound on: neither the click nor the farewell is
        // expected.
        QTest::newRow("tray menu, sound on") << true << true << std::vector<SoundId>{};
    }

    void answeringYesShowsTheFarewellThenUnloads()
    {
        QFETCH(bool, fromTray);
        QFETCH(bool, soundOn);
        QFETCH(std::vector<SoundId>, sounds);
        TestFolder folder;
        // The flags go by position: the second starts the window in the tray and the fourth turns
        // the sound on. The third is given only to reach the fourth.
        folder.write("ORV.cfg", orvCfg("#TRUE#", fromTray ? "#TRUE#" : "#FALSE#", "#FALSE#",
                                       soundOn ? "#TRUE#" : "#FALSE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        bool notesIconRemoved = false;
        // The third of the five callbacks removes the sticky notes' icon. The flag is captured by
        // reference, so it is declared before the window and outlives it.
        FrmChoix window(platform, {{}, {}, [&] { notesIconRemoved = true; }, {}, {}});
        window.showAtStart();
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        platform.queueMessageAnswer(MessageAnswer::Yes);
        if (fromTray)
            window.menuAction("mnuEnd")->trigger();
        else
            emit window.toolbarButton(6)->Click();

        QCOMPARE(platform.soundsPlayed(), sounds);
        QVERIFY(window.isMinimized());
        FrmORV* farewell = farewellWindow();
        QVERIFY(farewell);
        QCOMPARE(farewell->findChild<QLabel*>()->text().isEmpty(), false);
        // The second condition ends the wait if the window unloads too early; the count of 0
        // checked next then fails at once, instead of the wait running to its limit.
        QTRY_VERIFY(farewell->isTimerActive() || unloaded.count() == 1);
        QCOMPARE(unloaded.count(), 0);  // not before 1500 ms
        QTRY_COMPARE_WITH_TIMEOUT(unloaded.count(), 1, 4000);
        QVERIFY(!(window.trayIcon() && window.trayIcon()->isVisible()));
        QVERIFY(notesIconRemoved);
        QTRY_VERIFY(!farewellWindow());
    }

    void closeBoxEndsAtOnceWithoutAQuestion()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.showAtStart();
        // Checked beforehand, since the later test for a vanished icon also passes when there
        // never was one.
        QVERIFY(window.trayIcon()->isVisible());
        QWidget other;  // a calculator left open
        other.show();
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        window.close();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(platform.messages().empty());
        QVERIFY(!farewellWindow());
        QVERIFY(!(window.trayIcon() && window.trayIcon()->isVisible()));
        QVERIFY(!other.isVisible());
        QVERIFY(!window.isClockRunning());
    }

    void minimisingStopsTheClockAndHidesOnlyWithTheTrayOption_data()
    {
        QTest::addColumn<bool>("trayOption");
        QTest::newRow("task bar") << false;
        QTest::newRow("tray") << true;
    }

    void minimisingStopsTheClockAndHidesOnlyWithTheTrayOption()
    {
        QFETCH(bool, trayOption);
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        if (trayOption)
            window.menuAction("mnuReduit")->trigger();
        else
            window.setWindowState(Qt::WindowMinimized);
        QVERIFY(!window.isClockRunning());
        // Hiding may wait for the event loop, so it gets 50 ms to run. A window minimised to the
        // task bar still counts as visible in Qt, hence true without the tray option.
        QTest::qWait(50);
        QCOMPARE(window.isVisible(), !trayOption);
        window.showMainWindow();
        QVERIFY(window.isClockRunning());
        QVERIFY(window.isVisible());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(FrmChoixExitTest)
#include "frmchoix_exit_test.moc"
