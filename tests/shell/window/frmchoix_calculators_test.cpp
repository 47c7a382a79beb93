// The toolbar calculators opened from the main window: from a toolbar
// button the main window hides and comes back when the calculator closes;
// from the tray menu the main window stays in the tray.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace tess;

namespace {

// Opens three calculators, by toolbar button and by tray entry, and follows both the calculator
// and the main window until the calculator is closed. The data function crosses the two ways in
// with the calculators, and the test finds the opened window among the application's top-level
// widgets by its object name. Hidden windows are skipped, so one that is loaded but not shown
// counts as not found.
QWidget* findTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

// One table-driven test, with a new folder, platform and main window for each row.
class FrmChoixCalculatorsTest : public QObject {
    Q_OBJECT

private slots:
    void openAndClose_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("trayEntry");
        QTest::addColumn<QString>("trayText");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("copiesOnClose");
        QTest::addColumn<bool>("fromTray");
        const struct {
            int button;
            const char* entry;
            const char* text;
            const char* window;
            bool copies;
        } calculators[] = {
            {1, "mnuMasse", "Indice de masse corperelle", "frmIMC", true},
            {2, "mnuRuf", "Indice de Ruffier", "frmRuffier", true},
            {4, "mnuDates", "Calculs sur dates", "FrmDate", false},
        };
        for (const auto& c : calculators) {
            // Three calculators by two ways in give six rows.
            for (bool tray : {false, true})
                QTest::addRow("%s from the %s", c.window, tray ? "tray" : "toolbar")
                    << c.button << c.entry << c.text << c.window << c.copies << tray;
        }
    }

    void openAndClose()
    {
        QFETCH(int, button);
        QFETCH(QString, trayEntry);
        QFETCH(QString, trayText);
        QFETCH(QString, window);
        QFETCH(bool, copiesOnClose);
        QFETCH(bool, fromTray);
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix main(platform);
        main.show();
        if (fromTray) {
            // Puts the main window in the state it has in the tray, minimised and hidden, before
            // the entry is triggered.
            main.setWindowState(Qt::WindowMinimized);
            main.hide();
            QAction* entry = main.menuAction(trayEntry);
            QVERIFY(entry);
            // The access-key mark is taken out so that its place in the caption does not matter.
            QCOMPARE(entry->text().remove('&'), trayText);
            entry->trigger();
        } else {
            emit main.toolbarButton(button)->Click();
        }
        // A QPointer, so that the deletion checked at the end can be seen.
        QPointer<QWidget> calculator = findTopLevel(window);
        QVERIFY(calculator);
        // The calculator must come up at normal size even when the main window was minimised.
        QVERIFY(!(calculator->windowState() & Qt::WindowMinimized));
        QVERIFY(!main.isVisible());

        // Set after the opening, so only the closing can change it. Nothing has been entered, so a
        // calculator that copies on closing replaces this text with an empty one; FrmDate must
        // leave it alone.
        platform.setClipboardTextFromOutside("ancien contenu");
        calculator->close();
        QCOMPARE(main.isVisible(), !fromTray);
        QCOMPARE(platform.clipboardText(), copiesOnClose ? QString() : QStringLiteral("ancien contenu"));
        // No event loop runs here, so a deletion asked for with deleteLater would stay pending
        // unless it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(calculator.isNull());  // the next opening loads it afresh
    }
};

QTEST_MAIN(FrmChoixCalculatorsTest)
#include "frmchoix_calculators_test.moc"
