// The notes joined to the real main window: started with Orvane, switched
// on and off from the "&Post-It" submenu (ORV.cfg follows), ImgPT, and an
// edit in progress kept when Orvane ends.

#include "desk/postit/postitwindow.h"
#include "platform/scriptedplatform.h"
#include "desk/postit/postitdesk.h"
#include <QLineEdit>
#include "shell/window/clickablelabel.h"
#include "shell/window/stickynotes.h"
#include "../../shell/window/testfolder.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

// Runs the real window and the notes together against a scratch folder and a scripted platform, so
// files, tray icons and messages can be inspected afterwards. Any files a test needs are written
// and the program folder is set first; then the link is built, its hooks go to the window's
// constructor, and the window is attached to the link. Declared in that order, the window is
// destroyed before the link whose hooks it was given. The tests then act through events, menu
// actions and tray actions, and compare labels, visibility and files.
class StickyNotesTest : public QObject {
    Q_OBJECT

    static std::vector<ScriptedTrayIcon*> iconsWithTip(const ScriptedPlatform& platform, const QString& tip)
    {
        std::vector<ScriptedTrayIcon*> found;
        for (ScriptedTrayIcon* icon : platform.trayIcons())
            if (icon->toolTip() == tip)
                found.push_back(icon);
        return found;
    }

    // Sends the event straight to the window, so the result does not depend on a window manager
    // giving focus, and the handlers have run when the call returns.
    static void activateOnce(QWidget& window)
    {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
    }

private slots:
    void startsWithOrvaneWhenActive_data()
    {
        QTest::addColumn<bool>("trayAtLaunch");
        QTest::newRow("window shown") << false;
        QTest::newRow("in the tray") << true;
    }

    void startsWithOrvaneWhenActive()
    {
        QFETCH(bool, trayAtLaunch);
        TestFolder folder;
        // The second value puts the window in the tray at launch and the sixth switches the notes
        // on.
        folder.write("ORV.cfg", orvCfg("#TRUE#", trayAtLaunch ? "#TRUE#" : "#FALSE#", "#FALSE#", "#FALSE#",
                                       "#FALSE#", "#TRUE#"));
        // One line per note, date then text. Only the first note has a text, so it is the one
        // expected on screen, and the launch entry then offers the second.
        folder.write("Post-It.txt", ",\"un\"\r\n,\"\"\r\n,\"\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        StickyNotesLink notes(platform);
        FrmChoix window(platform, notes.hooks());
        notes.attach(window);
        window.showAtStart();
        // In the tray row no activation is sent: the notes must already be loaded when
        // showAtStart() returns.
        if (!trayAtLaunch) {
            QVERIFY(!notes.desk().isLoaded());  // until the first activation
            activateOnce(window);
        }
        QVERIFY(notes.desk().isLoaded());
        QCOMPARE(iconsWithTip(platform, QStringLiteral("Post-It")).size(), std::size_t(1));
        QVERIFY(notes.desk().note(0)->isVisible());
        // isVisibleTo() ignores whether the window itself is shown, which the tray row needs.
        QVERIFY(window.stickyNoteIcon()->isVisibleTo(&window));
        QCOMPARE(window.menuAction(QStringLiteral("mnuLancer"))->text(), QStringLiteral("Lancer le second Post-It"));
        QVERIFY(window.menuAction(QStringLiteral("mnuReduire"))->isEnabled());
    }

    void switchedOnAndOffFromTheMenu()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        StickyNotesLink notes(platform);
        FrmChoix window(platform, notes.hooks());
        notes.attach(window);
        window.show();
        activateOnce(window);
        QVERIFY(!notes.desk().isLoaded());
        QAction* option = window.menuAction(QStringLiteral("mnuPostit"));
        QCOMPARE(option->text(), QStringLiteral("Activer &Post It"));
        QVERIFY(!window.menuAction(QStringLiteral("mnuLancer"))->isEnabled());

        option->trigger();
        QCOMPARE(platform.messages().size(), std::size_t(1));
        QCOMPARE(option->text(), QStringLiteral("&Désactiver Post It"));
        QCOMPARE(folder.read("ORV.cfg"), orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        QVERIFY(window.stickyNoteIcon()->isVisibleTo(&window));
        QVERIFY(notes.desk().isLoaded());
        QVERIFY(notes.desk().trayIcon()->isVisible());

        // ImgPT: left launches note 1, right shows the notes in use.
        emit window.stickyNoteIcon()->clicked(QPoint());
        QVERIFY(notes.desk().note(0)->isVisible());

        // Queued before the trigger, because the question is asked while trigger() runs.
        platform.queueMessageAnswer(MessageAnswer::Yes);
        option->trigger();
        QCOMPARE(option->text(), QStringLiteral("Activer &Post It"));
        QCOMPARE(folder.read("ORV.cfg"), orvCfg());
        QVERIFY(!window.stickyNoteIcon()->isVisibleTo(&window));
        QVERIFY(!notes.desk().isLoaded());
        QVERIFY(!window.menuAction(QStringLiteral("mnuAfficherPT"))->isEnabled());
    }

    void anEditIsKeptWhenOrvaneEnds()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        StickyNotesLink notes(platform);
        FrmChoix window(platform, notes.hooks());
        notes.attach(window);
        window.show();
        activateOnce(window);
        notes.desk().launch();
        postit::PostItWindow* note = notes.desk().note(0);
        note->startEditing();
        // Text that is no date must still be saved as typed, in quotes, while the empty dates of
        // the other notes stay unquoted.
        note->TxtDate->setText(QStringLiteral("pas une date"));
        note->TxtTexte->setPlainText(QStringLiteral("rappeler le patient"));
        // Created before the close, as a spy counts only signals emitted after its creation.
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        window.close();  // the close box: no question
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(folder.read("Post-It.txt"),
                 QByteArray("\"pas une date\",\"rappeler le patient\"\r\n,\"\"\r\n,\"\"\r\n"));
        QVERIFY(!notes.desk().trayIcon()->isVisible());
        QCOMPARE(platform.messages().size(), std::size_t(0));
    }

    void quitFromTheNotesTray()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        StickyNotesLink notes(platform);
        FrmChoix window(platform, notes.hooks());
        notes.attach(window);
        window.showAtStart();
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        // Quitting from the notes' own menu must end the whole program: one unloaded signal, both
        // tray icons hidden and no message.
        notes.desk().trayAction(QStringLiteral("Quitter Orvane"))->trigger();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!window.trayIcon()->isVisible());
        QVERIFY(!notes.desk().trayIcon()->isVisible());
        QCOMPARE(platform.messages().size(), std::size_t(0));
    }
};

// Supplies main() with a QApplication. The moc code is included below because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(StickyNotesTest)
#include "stickynotes_test.moc"
