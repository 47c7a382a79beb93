// The small windows and the two modal calculators as the main window opens
// them: the desk calendar once, the about box modal with its timer running,
// the negatoscope, the isotretinoin and euro windows modal.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "services/calendar/frmcalend.h"
#include "shell/smallwindows/frmapro.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace tess;

namespace {

// Opens the secondary windows from the main one, by menu entry or label, and checks how many
// appear and what the main window does meanwhile. Non-modal windows are looked up by class name
// with topLevels; modal ones pass through the platform, which notes their names and hands each to
// a queued function, so that function must be queued before the trigger. Qt's list of top-level
// widgets is shared by the whole process, so tests that open non-modal windows end with
// closeOthers, or a leftover would be counted by the next.
QList<QWidget*> topLevels(const char* className)
{
    QList<QWidget*> found;
    // inherits compares names from the meta-object, so subclasses match too. Hidden windows are
    // left out, since a closed one may still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible()) found << w;
    return found;
}

// Closes each visible top-level window except the given one, recognised by its address.
void closeOthers(const QWidget& main)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible()) w->close();
    // Windows that delete themselves on closing do so through a deferred event, which normally
    // waits for the event loop. Sending these events now, for all receivers, removes such windows
    // before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class FrmChoixWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void deskCalendarOpensOnce()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        window.menuAction(QStringLiteral("mnuCalendr"))->trigger();
        window.menuAction(QStringLiteral("mnuCalendrier"))->trigger();  // the tray's entry
        const auto calendars = topLevels("FrmCalend");
        QCOMPARE(calendars.size(), 1);
        // The size check above returns on failure, so front is reached only with exactly one
        // calendar in the list.
        QVERIFY(!static_cast<FrmCalend*>(calendars.front())->isPickerMode());
        QVERIFY(window.isVisible());
        closeOthers(window);
    }

    void aboutBoxIsModalWithItsTimerAndMinimisesTheCalendar()
    {
        TestFolder folder;
        // The fourth field switches the sound on, without which the sounds compared at the end
        // could not be expected.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        window.menuAction(QStringLiteral("mnuCalendr"))->trigger();
        auto* calendar = static_cast<FrmCalend*>(topLevels("FrmCalend").front());
        bool timerRunning = false;
        bool calendarMinimised = false;
        QString version;
        // Runs inside the trigger below while the box is open, so the captured locals are still
        // alive. Timer and calendar are read here because their state during the dialogue is what
        // matters.
        platform.queueDialogAnswer([&](QDialog& d) {
            auto& about = static_cast<FrmApro&>(d);
            timerRunning = about.Timer1().isActive();
            calendarMinimised = calendar->windowState() & Qt::WindowMinimized;
            version = about.findChild<QLabel*>("LblVersion")->text();
            // Emits the button's signal directly to end the box; the result it leaves is handed
            // back as the dialogue's answer.
            emit about.findChild<LumenButton*>("Command1")->Click();
            return d.result();
        });
        window.menuAction(QStringLiteral("mnuAPropos"))->trigger();
        QCOMPARE(platform.modalDialogs(), QStringList{QStringLiteral("FrmApro")});
        QVERIFY(timerRunning);
        QVERIFY(calendarMinimised);
        QCOMPARE(version, QStringLiteral("Version %1.%2.%3")
                              .arg(FrmChoix::VersionMajor)
                              .arg(FrmChoix::VersionMinor)
                              .arg(FrmChoix::VersionRevision));
        const std::vector<SoundId> sounds{SoundId::Click, SoundId::Farewell};
        // The order counts as well: Click first, then Farewell.
        QCOMPARE(platform.soundsPlayed(), sounds);
        closeOthers(window);
    }

    void negatoscopeCoversTheMainWindowsScreen()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        window.menuAction(QStringLiteral("mnuNegato"))->trigger();
        const auto negatoscopes = topLevels("FrmNegato");
        QCOMPARE(negatoscopes.size(), 1);
        // The full screen area is meant, not the part left free by a task bar.
        QCOMPARE(negatoscopes.front()->geometry(), window.screen()->geometry());
        QTest::keyClick(negatoscopes.front(), Qt::Key_Escape);
        // Closing may need a turn of the event loop, so the check is retried.
        QTRY_VERIFY(topLevels("FrmNegato").isEmpty());
        closeOthers(window);
    }

    void isotretinoinAndEuroAreModalAndLeaveTheMainWindowShown()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        bool mainShown = false;
        platform.queueDialogAnswer([&](QDialog& d) {
            mainShown = window.isVisible();
            // The dialogue is really closed here because its summary goes to the clipboard on
            // closing; the euro window below needs only a result.
            d.close();
            return int(QDialog::Rejected);
        });
        emit window.findChild<ClickableLabel*>("LblMenu(1)")->clicked({});
        platform.queueDialogAnswer([](QDialog&) { return int(QDialog::Rejected); });
        emit window.findChild<ClickableLabel*>("ImgEuro")->clicked({});
        QCOMPARE(platform.modalDialogs(), (QStringList{QStringLiteral("FrmRoAc"), QStringLiteral("FrmEuro")}));
        QVERIFY(mainShown);
        // The isotretinoin window copies its summary when it closes.
        QVERIFY(platform.clipboardText().startsWith(QStringLiteral("Poids = \n")));
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(FrmChoixWindowsTest)
#include "frmchoix_windows_test.moc"
