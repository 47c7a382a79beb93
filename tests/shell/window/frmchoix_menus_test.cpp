// The toolbar, the risk-score menu, the tray menu and the red labels.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "platform/trayicon.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QFile>
#include <QTest>

using namespace tess;

// Returns the first top-level widget whose class, or one of its base classes, has the given name,
// and nullptr when there is none. Naming the class as a string lets the tests reach windows whose
// headers are not included here. Hidden widgets count too, so callers check isVisible()
// separately.
static QWidget* findTopLevel(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className))
            return w;
    return nullptr;
}

// Closes each visible window except the given one, so that a calculator opened by one data row is
// not still on screen in the next.
static void closeOtherWindows(const QWidget& main)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isWindow() && w->isVisible())
            w->close();
    // A window that deletes itself on closing does so through a posted event. Sending those events
    // here, with nullptr meaning every receiver, finishes the deletion without waiting for an
    // event loop to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each private slot is a test run by Qt Test, and a slot ending in _data supplies the rows for its
// namesake. The tests share no fixture: each builds its own TestFolder and ScriptedPlatform, and
// sets the program folder before constructing FrmChoix. The window works through that same
// platform, so it must be destroyed first; on the stack the declaration order ensures this, and
// the tests that use new delete it themselves. A failed QVERIFY or QCOMPARE leaves the slot at
// once, which is why pointers are verified before use.
class FrmChoixMenusTest : public QObject {
    Q_OBJECT

private slots:
    void toolbarButtonsClickWithSoundExceptPeakFlow_data()
    {
        // The columns must stand in the order in which the loop streams its values. Button 2 gives
        // the row 2, 1, false, while button 3 gives 3, 0, false, the one row that expects silence.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("mainStaysVisible");
        // Every calculator of the toolbar hides the main window.
        for (int i = 0; i < 6; ++i)
            QTest::addRow("button %d", i) << i << (i == 3 ? 0 : 1) << false;
    }

    void toolbarButtonsClickWithSoundExceptPeakFlow()
    {
        QFETCH(int, button);
        QFETCH(int, sounds);
        QFETCH(bool, mainStaysVisible);
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        // Emitting the button's signal runs the connected handlers directly, without mouse events,
        // so their effects can be checked on the next line.
        emit window.toolbarButton(button)->Click();
        QCOMPARE(int(platform.soundsPlayed().size()), sounds);
        // The silent row leaves the list of sounds empty, and front() must not be called on it.
        if (sounds)
            QCOMPARE(platform.soundsPlayed().front(), SoundId::Click);
        QCOMPARE(window.isVisible(), mainStaysVisible);
        closeOtherWindows(window);
    }

    // Follows the full round trip: the toolbar button hides the main window and shows the
    // calendar, and closing the calendar brings the main window back.
    void pregnancyCalendarHidesAndGivesBackTheMainWindow()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        emit window.toolbarButton(0)->Click();
        QWidget* calendar = findTopLevel("FrmCalObs");
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        QVERIFY(!window.isVisible());
        calendar->close();
        QVERIFY(window.isVisible());
    }

    void pregnancyCalendarFromTheTrayLeavesTheMainWindowAlone()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        // Minimised and hidden together reproduce a main window that has gone to the tray. The
        // state matters when the calendar closes, because it decides whether the main window
        // reappears.
        window.setWindowState(Qt::WindowMinimized);
        window.hide();
        QAction* entry = window.menuAction("mnuCal");
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Calendrier Obstétrical"));
        entry->trigger();
        QWidget* calendar = findTopLevel("FrmCalObs");
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        calendar->close();
        QVERIFY(!window.isVisible());  // a minimised main window stays in the tray
    }

    void unloadClosesAnOpenCalendarWithoutShowingTheMainWindow()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        auto* window = new FrmChoix(platform);
        window->show();
        emit window->toolbarButton(0)->Click();
        // A QPointer becomes null when its widget is destroyed, so the test can detect the
        // deletion without touching a dangling pointer.
        QPointer<QWidget> calendar = findTopLevel("FrmCalObs");
        QVERIFY(calendar);
        window->close();
        QVERIFY(!window->isVisible());
        // The deletion is flushed while the main window still exists, which shows that closing it
        // is enough to destroy the calendar and that its destructor is not needed for that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(calendar.isNull());
        delete window;
    }

    void personalNotesHideAndGiveBackTheMainWindow()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        window.menuAction("mnuNotes")->trigger();
        QPointer<QWidget> notes = findTopLevel("frmNotes");
        QVERIFY(notes);
        QVERIFY(notes->isVisible());
        QVERIFY(!window.isVisible());
        window.menuAction("mnuNotes")->trigger();  // brought back, not opened twice
        // Hidden windows are counted as well, so a second notes window would be noticed even if it
        // had not been shown.
        int opened = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            opened += w->inherits("frmNotes") ? 1 : 0;
        QCOMPARE(opened, 1);
        QVERIFY(notes->close());
        QVERIFY(window.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(notes.isNull());
        // The test puts no Notes.dat in the folder and types no note, so the file found here was
        // created by the program itself.
        QVERIFY(QFile::exists(folder.path() + QStringLiteral("/Notes.dat")));
    }

    void unloadKeepsTheNoteBeingTyped()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        auto* window = new FrmChoix(platform);
        window->show();
        window->menuAction("mnuNotes")->trigger();
        QWidget* notes = findTopLevel("frmNotes");
        QVERIFY(notes);
        // The answer has to be queued before the click, because the new-note handler asks for its
        // input while the signal is being emitted.
        platform.queueInputAnswer(QStringLiteral("Garde"));
        emit notes->findChild<LumenButton*>("CmdNew")->Click();
        notes->findChild<QPlainTextEdit*>("TxtComments")->insertPlainText(QStringLiteral("du 14 au 15"));
        // The notes window is left open with unsaved typing, so the text can reach the file only
        // through the closing of the main window.
        window->close();
        QVERIFY(!window->isVisible());
        QFile file(folder.path() + QStringLiteral("/Notes.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must hold exactly 290 bytes. Skipping the first 40 leaves 250, in which the 11
        // characters of the typed text may be surrounded by whitespace only. Padding with zero
        // bytes would fail, since trimmed() does not remove them.
        QCOMPARE(bytes.size(), 290);
        QCOMPARE(bytes.mid(40).trimmed(), QByteArray("du 14 au 15"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
    }

    void riskEntriesWriteTheTabAndStartScore_data()
    {
        // Each row pairs a menu entry with the whole expected content of score.ini, one digit
        // followed by CR LF. QByteArray keeps the line ending in the comparison.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("scoreIni");
        QTest::newRow("LDL") << "mnuLdl" << QByteArray("1\r\n");
        QTest::newRow("Framingham") << "mnuScore" << QByteArray("2\r\n");
        QTest::newRow("heart failure") << "mnuInsCar" << QByteArray("3\r\n");
        QTest::newRow("hypertension") << "mnuHTA" << QByteArray("4\r\n");
        QTest::newRow("SCORE2") << "mnuScore2" << QByteArray("5\r\n");
    }

    void riskEntriesWriteTheTabAndStartScore()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, scoreIni);
        TestFolder folder;
        // Starting from an existing file shows that the entry replaces the content instead of
        // adding to it: mnuHTA must leave "4\r\n", not "1\r\n4\r\n".
        folder.write("score.ini", "1\r\n");
        folder.writeExecutable("score");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.menuAction(entry)->trigger();
        QCOMPARE(folder.read("score.ini"), scoreIni);
        QCOMPARE(int(platform.startedPrograms().size()), 1);
        QCOMPARE(platform.startedPrograms().front().program, folder.file("score"));
        // The arguments are compared as a list, so the folder must be passed as one separate
        // argument, even if its path contains spaces.
        QCOMPARE(platform.startedPrograms().front().arguments,
                 (QStringList{"--dossier", folder.path()}));
        QVERIFY(platform.messages().empty());
    }

    void missingScoreProgramIsToldInFrench()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // The answer is queued first because the message appears while the menu entry is being
        // triggered.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        FrmChoix window(platform);
        window.menuAction("mnuHTA")->trigger();
        // The tab is written even though there is no program to start, and score.ini is created
        // when absent.
        QCOMPARE(folder.read("score.ini"), QByteArray("4\r\n"));
        QVERIFY(platform.startedPrograms().empty());
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(platform.messages().front().prompt.contains("introuvable"));
    }

    void scoreThatFailsToStartIsTold()
    {
        TestFolder folder;
        folder.writeExecutable("score");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // The executable exists but starting it is made to fail, which separates this message from
        // the one for a missing program.
        platform.setStartProgramSucceeds(false);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        FrmChoix window(platform);
        window.menuAction("mnuLdl")->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(platform.messages().front().prompt.contains("n'a pas pu être lancé"));
    }

    void riskLabelPopsUpTheFiveEntries()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        auto* label = window.findChild<ClickableLabel*>("LblMenu(0)");
        label->setFocus();
        QMenu* popup = window.menu("mnuInvisible");
        QTest::keyClick(label, Qt::Key_Return);
        // The popup may appear only after the key handler has returned, so this check keeps
        // processing events until it is visible or the time limit is reached.
        QTRY_VERIFY(popup->isVisible());
        QStringList captions;
        for (QAction* a : popup->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"Facteurs de risque et LDL-C", "Score de Framingham",
                                        "Evaluation du risque d'insuffisance cardiaque",
                                        "HTA et facteurs de risque",
                                        "Risque cardiovasculaire SCORE2 (ESC 2021)"}));
        // An open popup grabs mouse and keyboard input, so it is hidden before the test ends.
        popup->hide();
    }

    void menuLabelsLightUpUnderThePointer()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        auto* risk = window.findChild<ClickableLabel*>("LblMenu(0)");
        auto* roaccutane = window.findChild<ClickableLabel*>("LblMenu(1)");
        // The signal stands in for the pointer, so the window need not be shown. A lit label takes
        // the resting background, 192,0,0, as its text colour.
        emit risk->hovered();
        QCOMPARE(risk->colours().text, QColor(192, 0, 0));
        QCOMPARE(risk->colours().background, QColor(255, 224, 192));
        QCOMPARE(roaccutane->colours().background, QColor(192, 0, 0));
        // No leaving signal is sent to the first label. Hovering over the second must by itself
        // put the first back to its resting colours.
        emit roaccutane->hovered();
        QCOMPARE(risk->colours().background, QColor(192, 0, 0));
        QCOMPARE(roaccutane->colours().background, QColor(255, 224, 192));
    }

    void trayClicksShowTheWindowAndTheMenu()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.showAtStart();
        auto* tray = platform.trayIcons().front();
        QMenu* popup = window.menu("mnuFlottant");
        tray->simulateClick(TrayClick::Right, QPoint(10, 10));
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->defaultAction(), window.menuAction("mnuAProposF"));
        popup->hide();
        // show() is not called in this test, so this confirms that showAtStart() left the window
        // hidden and that the right click opened only the menu.
        QVERIFY(!window.isVisible());
        window.menuAction("mnuAffiche")->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(window.isMainWindowNormal());
    }

    void calculatorFromTheToolbarHidesTheMainWindowFromTheTrayNot()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.show();
        QWidget calculator;
        // The calculator starts minimised to prove that showCalculator() restores it as well as
        // showing it. A plain QWidget is enough for this.
        calculator.setWindowState(Qt::WindowMinimized);
        window.showCalculator(calculator, false);
        QVERIFY(calculator.isVisible());
        QVERIFY(!calculator.isMinimized());
        QVERIFY(!window.isVisible());
        QVERIFY(window.isMainWindowNormal());  // the calculator shows it again on closing

        // The first call hid the main window, so it is brought back before the tray case, where
        // the second argument is true. There a minimised main window must not become normal,
        // whereas after the toolbar call it counted as normal even while hidden.
        window.showMainWindow();
        window.setWindowState(Qt::WindowMinimized);
        QWidget other;
        window.showCalculator(other, true);
        QVERIFY(!window.isMainWindowNormal());
    }

    void helpEntryOpensTheContentsPage()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.menuAction("mnuAide")->trigger();
        // The platform records the help request, so the test can check its kind and book without a
        // help viewer.
        QCOMPARE(int(platform.helpShown().size()), 1);
        QCOMPARE(platform.helpShown().front().kind, ScriptedPlatform::HelpRecord::Contents);
        QCOMPARE(platform.helpShown().front().book, QStringLiteral("Aide_Orvane"));
        QCOMPARE(window.menuAction("mnuAide")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void menuCaptionsAreThoseOfTheForm()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QStringList titles;
        for (QAction* a : window.menuBar()->actions())
            titles << a->text();
        // Captions are compared in menu bar order and character for character. The ampersand marks
        // the access key and is part of the text, as is the double space in the mnuChoix caption
        // below.
        QCOMPARE(titles, (QStringList{"&Documents", "&Imprimer", "&Lancer", "&Notes", "&Autres outils",
                                      "&Calculatrice", "&Options", "&?"}));
        QCOMPARE(window.menuAction("mnuChoix")->text(), QStringLiteral("&Choisir un  programme"));
        QCOMPARE(window.menuAction("mnuChoix")->shortcut(), QKeySequence("Ctrl+C"));
        QVERIFY(!window.menuAction("mnuSupprime")->isEnabled());
        QCOMPARE(window.menuAction("mnuMasse")->text(), QStringLiteral("Indice de masse corperelle"));
        QVERIFY(!window.menuAction("mnuActBulles")->isVisible());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrmChoixMenusTest)
#include "frmchoix_menus_test.moc"
