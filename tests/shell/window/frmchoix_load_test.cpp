// What the main window's Load makes of the files of the program folder.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "platform/trayicon.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>

using namespace tess;

// Compares the controls, menus and settings of a freshly built FrmChoix with the files a test has
// put in its program folder. Files, date and tray availability must be prepared before the window
// is constructed, because its constructor reads them. Tests about the tray and activation go on to
// showAtStart or to events sent by hand, and the last ones check the order of the Tab key and what
// a screen reader is told. Loading must leave ORV.cfg as it was, so several tests also look at the
// file afterwards.
class FrmChoixLoadTest : public QObject {
    Q_OBJECT

private:
    // Looks a control up by object name and type, so one of another type counts as missing. A
    // failed lookup aborts the whole run with the name, which lets the callers use the result
    // without a null check.
    template <typename T>
    static T* control(FrmChoix& window, const char* name)
    {
        auto* found = window.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("control %s not found", name);
        return found;
    }

private slots:
    // Runs once before the first test, so that results do not depend on the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void withoutFilesEverythingHasItsDefault()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // Day, month, hour, minute and second all have a single digit, which makes a missing
        // leading zero show up: the labels must read 05/03/2024 and 08:07:06.
        platform.setNow(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6)));
        FrmChoix window(platform);

        QCOMPARE(window.windowTitle(), QStringLiteral("  Tessaline pour le Médecin Généraliste ......"));
        QVERIFY(window.menuAction("mnu17")->isChecked());
        // No document in the folder: neither print mode is offered.
        QVERIFY(!window.menuAction("mnuBoite")->isChecked());
        QVERIFY(!window.menuAction("mnuBoite")->isEnabled());
        QVERIFY(!window.menuAction("mnuDeroule")->isChecked());
        QVERIFY(!window.menuAction("mnuDeroule")->isEnabled());
        QVERIFY(!window.menuAction("mnuReduit")->isChecked());
        QCOMPARE(window.menuAction("mnuSon")->text(), QStringLiteral("Activer le son"));
        QVERIFY(window.menuAction("mnuProg(0)")->isVisible());
        QVERIFY(!window.menuAction("mnuSupprime")->isEnabled());
        // The window is never shown here, and isVisible would be false for all its children.
        // Asking relative to the window tells whether the label would appear once it is.
        QVERIFY(!control<ClickableLabel>(window, "LblReduire(0)")->isVisibleTo(&window));
        QVERIFY(!control<ClickableLabel>(window, "LblReduire(1)")->isVisibleTo(&window));
        // The position is 4560 / 15 = 304 pixels. With the personal label on show, the same label
        // stands at 5280 / 15 = 352, which is 48 pixels further right.
        QCOMPARE(control<ClickableLabel>(window, "LblReduire(0)")->x(), 4560 / 15);
        QCOMPARE(control<ClickableLabel>(window, "LblReduire(0)")->text(), QStringLiteral("Réduire"));
        QCOMPARE(control<ClickableLabel>(window, "LblReduire(0)")->toolTip(), QStringLiteral("Réduire en icone"));
        QCOMPARE(control<ClickableLabel>(window, "LblReduire(1)")->text(), QStringLiteral("Perso"));
        QCOMPARE(control<ClickableLabel>(window, "LblReduire(1)")->width(), 540 / 15);
        QVERIFY(!control<ClickableLabel>(window, "ImgPT")->isVisibleTo(&window));
        // The title is followed by a space and then the name, so without a name the space remains.
        QCOMPARE(control<QLabel>(window, "Lbl1")->text(), QStringLiteral("Docteur "));
        QCOMPARE(control<QLabel>(window, "Lbl2")->text(), QString());
        QCOMPARE(control<QLabel>(window, "LblSaint")->text(), QString());
        QCOMPARE(control<QLabel>(window, "LblD")->text(), QStringLiteral("05/03/2024"));
        QCOMPARE(control<QLabel>(window, "LblT")->text(), QStringLiteral("08:07:06"));
        QCOMPARE(control<QLabel>(window, "LblV")->text(), QStringLiteral("Version 3.1.4"));
        QVERIFY(!(window.trayIcon() && window.trayIcon()->isVisible()));
        QVERIFY(window.isClockRunning());
        QCOMPARE(int(platform.messages().size()), 0);
        QVERIFY(!folder.exists("ORV.cfg"));  // nothing is written at load
    }

    void loadReadsTheSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("orv");
        QTest::addColumn<QString>("check");

        // The flags are positional, so a row repeats the defaults up to the one it wants to
        // change. Sound is the fourth, sticky notes the sixth, the personal page the seventh and
        // the drop-down print menu the tenth.
        QTest::newRow("sound on") << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#") << "sound";
        QTest::newRow("print menu drop-down")
            << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                      "\"\"", "\"0\"", "#TRUE#")
            << "dropdown";
        QTest::newRow("personal page on")
            << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#")
            << "perso";
        // This row sets two flags at once, the third for starting with the session and the fifth
        // for the gradient.
        QTest::newRow("start with session and gradient")
            << orvCfg("#TRUE#", "#FALSE#", "#TRUE#", "#FALSE#", "#TRUE#") << "startgradient";
        QTest::newRow("sticky notes active")
            << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#") << "notes";
        QTest::newRow("tooltips off") << orvCfg("#FALSE#") << "tooltipsoff";
    }

    void loadReadsTheSettingsFiles()
    {
        QFETCH(QByteArray, orv);
        QFETCH(QString, check);
        TestFolder folder;
        folder.write("ORV.cfg", orv);
        folder.write("Lettre.txt", "x");  // a document, so that the print modes are offered
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);

        // The word in the check column picks the block to run. A row with a misspelt word would
        // match none of them and verify only that the file is unchanged.
        if (check == "sound") {
            // The caption names what the next click will do, not the present state: with the sound
            // on it offers to turn it off.
            QCOMPARE(window.menuAction("mnuSon")->text(), QStringLiteral("Désactiver le son"));
            QCOMPARE(window.settings().SoundOn, FlagOn);
        } else if (check == "dropdown") {
            // The two print modes exclude each other, so one is checked and the other is not.
            QVERIFY(window.menuAction("mnuDeroule")->isChecked());
            QVERIFY(!window.menuAction("mnuBoite")->isChecked());
        } else if (check == "perso") {
            QVERIFY(window.menuAction("mnuPerso")->isChecked());
            QVERIFY(control<ClickableLabel>(window, "LblReduire(1)")->isVisibleTo(&window));
            QCOMPARE(control<ClickableLabel>(window, "LblReduire(0)")->x(), 5280 / 15);
        } else if (check == "startgradient") {
            QVERIFY(window.menuAction("mnuDemarre")->isChecked());
            QVERIFY(window.menuAction("mnuFond")->isChecked());
        } else if (check == "notes") {
            QVERIFY(control<ClickableLabel>(window, "ImgPT")->isVisibleTo(&window));
            QCOMPARE(window.menuAction("mnuPostit")->text(), QStringLiteral("&Désactiver Post It"));
            QVERIFY(window.menuAction("mnuAfficherPT")->isEnabled());
            QVERIFY(window.menuAction("mnuLancer")->isEnabled());
        } else if (check == "tooltipsoff") {
            // Both entries are hidden, as designed: only their check marks follow.
            QVERIFY(!window.menuAction("mnuActBulles")->isChecked());
            QVERIFY(window.menuAction("mnuDesActBulles")->isChecked());
            QCOMPARE(window.settings().TooltipsOn, FlagOff);
        }
        QCOMPARE(folder.read("ORV.cfg"), orv);  // read, never rewritten at load
    }

    void saintAndIdentityAreShown()
    {
        TestFolder folder;
        // Dates are written as day then month: "2902" is 29 February and "0103" is 1 March. The
        // days on either side are present so that a lookup off by one shows the wrong name.
        folder.write("Saints.txt", "\"2802\",\"Romain\"\r\n\"2902\",\"Auguste\"\r\n\"0103\",\"Aubin\"\r\n");
        // The accents are Windows-1252 bytes. A hexadecimal escape in C++ swallows every
        // hexadecimal digit after it, so a name in which a letter from a to f follows one would
        // need the literal to be split.
        folder.write("Praticien.cfg", "\"H\xE9l\xE8ne Martin\",\"Saint-\xC9tienne\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.setToday(QDate(2024, 2, 29));
        FrmChoix window(platform);
        QCOMPARE(control<QLabel>(window, "LblSaint")->text(), QStringLiteral("Auguste"));
        QCOMPARE(control<QLabel>(window, "Lbl1")->text(), QStringLiteral("Docteur Hélène Martin"));
        QCOMPARE(control<QLabel>(window, "Lbl2")->text(), QStringLiteral("Saint-Étienne"));
        // The setting holds UTF-8, not the bytes of the file: the "é" read as E9 is two bytes
        // here.
        QCOMPARE(window.settings().PractitionerName, std::string("Hélène Martin"));
    }

    // Typed or stored texts are never rendered as markup (a typed <img> would
    // load a local file).
    void storedTextsAreShownAsPlainText()
    {
        TestFolder folder;
        folder.write("Saints.txt", "\"2902\",\"<font color=red>Auguste</font>\"\r\n");
        folder.write("Praticien.cfg", "\"<b>Martin</b>\",\"<img src=/etc/passwd>\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.setToday(QDate(2024, 2, 29));
        FrmChoix window(platform);
        // The format is checked on its own because text() returns the same string either way.
        // Under Qt's automatic format, a label would render text that looks like HTML.
        for (const char* name : {"LblSaint", "Lbl1", "Lbl2"})
            QCOMPARE(control<QLabel>(window, name)->textFormat(), Qt::PlainText);
        QCOMPARE(control<QLabel>(window, "Lbl1")->text(), QStringLiteral("Docteur <b>Martin</b>"));
        QCOMPARE(control<QLabel>(window, "Lbl2")->text(), QStringLiteral("<img src=/etc/passwd>"));
    }

    // A settings file that is there but cannot be read (a named pipe stands
    // for it: unreadable even by root, and it would hang a blocking read) is
    // reported once and never replaced by the defaults.
    void anUnreadableSettingsFileIsReportedAndKept()
    {
        TestFolder folder;
        QCOMPARE(::mkfifo(QFile::encodeName(folder.file("ORV.cfg")).constData(), 0600), 0);
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QVERIFY(!platform.messages().empty());
        QVERIFY(platform.messages().front().prompt.contains(QStringLiteral("ORV.cfg")));
        QCOMPARE(platform.messages().front().icon, MessageIcon::Warning);
        // Switching the sound changes a setting, which would normally be saved. After a failed
        // read, that must not put a new file in place of the one that could not be read.
        window.menuAction("mnuSon")->trigger();
        // A rewrite would have left a regular file under this name. The pipe must still be there,
        // neither replaced nor removed.
        QVERIFY(QFileInfo(folder.file("ORV.cfg")).isFile() == false);
        QVERIFY(QFileInfo::exists(folder.file("ORV.cfg")));
    }

    void theDateAndSaintFollowMidnight()
    {
        TestFolder folder;
        folder.write("Saints.txt", "\"2802\",\"Romain\"\r\n\"2902\",\"Auguste\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // The window is built one second before midnight; moving the scripted clock afterwards
        // leaves it to the window's own timer to notice the change.
        platform.setNow(QDateTime(QDate(2024, 2, 28), QTime(23, 59, 59)));
        FrmChoix window(platform);
        QCOMPARE(control<QLabel>(window, "LblSaint")->text(), QStringLiteral("Romain"));
        platform.setNow(QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0)));
        // The wait is on the time label alone. The date and the saint are then compared without
        // waiting, so the tick that shows 00:00:00 must already have updated them.
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(window, "LblT")->text(), QStringLiteral("00:00:00"), 2500);
        QCOMPARE(control<QLabel>(window, "LblD")->text(), QStringLiteral("29/02/2024"));
        QCOMPARE(control<QLabel>(window, "LblSaint")->text(), QStringLiteral("Auguste"));
    }

    void documentsExeIsDeletedAtStart()
    {
        TestFolder folder;
        folder.write("Documents.exe", "MZ");
        folder.write(".ORV.cfg.tmp-999999999-0", "left by a killed rewrite");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // Both files are gone as soon as the constructor returns, without the window having been
        // shown.
        QVERIFY(!folder.exists("Documents.exe"));
        QVERIFY(!folder.exists(".ORV.cfg.tmp-999999999-0"));
    }

    void moniteurCfgDecidesTheSizeEntry_data()
    {
        QTest::addColumn<QByteArray>("moniteur");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("reducedSize");
        QTest::newRow("1 keeps the design size") << QByteArray("1\r\n") << true << 1;
        QTest::newRow("0 scales to the screen") << QByteArray("0\r\n") << false << 0;
        QTest::newRow("2 leaves it unscaled and unchecked") << QByteArray("2\r\n") << false << 2;
        // A failed conversion commonly gives 0, which is a valid value with another meaning. Text
        // that is not a number must therefore leave the default of 1, not scale the window.
        QTest::newRow("not a number keeps the default") << QByteArray("grand\r\n") << true << 1;
    }

    void moniteurCfgDecidesTheSizeEntry()
    {
        QFETCH(QByteArray, moniteur);
        QFETCH(bool, checked);
        QFETCH(int, reducedSize);
        TestFolder folder;
        folder.write("Moniteur.cfg", moniteur);
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QCOMPARE(window.menuAction("mnu17")->isChecked(), checked);
        QCOMPARE(int(window.settings().ReducedSize), reducedSize);
    }

    void launchEntriesFillTheLaunchMenu()
    {
        TestFolder folder;
        folder.write("agenda.html", "<html></html>");
        // The last name has no path line after it. The incomplete entry is still listed, so
        // "Tableur" appears beside "Agenda".
        folder.write("Raccourcis_prg/Appli.ini",
                     "Agenda\r\n" + folder.file("agenda.html").toUtf8() + "\r\nTableur\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QMenu* launch = window.menu("mnuLancerProgramme");
        QStringList captions;
        for (QAction* a : launch->actions())
            if (a->isVisible())
                captions << a->text();
        QCOMPARE(captions, (QStringList{"Agenda", "Tableur"}));
        QVERIFY(window.menuAction("mnuSupprime")->isEnabled());
        // Position 0 belongs to the explanations entry, which is hidden once there are programs,
        // so "Agenda" is at 1.
        launch->actions().at(1)->trigger();
        QCOMPARE(platform.openedDocuments(), QStringList{folder.file("agenda.html")});
    }

    void startInTheTrayHidesTheWindow()
    {
        TestFolder folder;
        // The second flag is the tray option: the window starts minimised and hidden, with its
        // clock stopped.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.showAtStart();
        QVERIFY(!window.isVisible());
        QVERIFY(window.isMinimized());
        QVERIFY(window.menuAction("mnuReduit")->isChecked());
        QVERIFY(window.hideOnMinimise());
        QVERIFY(window.trayIcon()->isVisible());
        QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Tessaline Médical"));
        QVERIFY(control<ClickableLabel>(window, "LblReduire(0)")->isVisibleTo(&window));
        QVERIFY(!window.isClockRunning());

        // The scripted platform makes its own kind of icon, which can imitate a click; the cast
        // gives access to that. A left click must undo all three effects: hidden, minimised and
        // clock stopped.
        auto* tray = static_cast<ScriptedTrayIcon*>(platform.trayIcons().front());
        tray->simulateClick(TrayClick::Left);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isClockRunning());
    }

    void withoutATrayTheWindowGoesToTheTaskBar()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.setTrayAvailable(false);
        // Queued before the window is built, so that the answer is ready whether the notice comes
        // during loading or at the first show.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        FrmChoix window(platform);
        window.showAtStart();
        QVERIFY(window.isVisible());  // a task-bar button the user can reach
        QVERIFY(window.isMinimized());
        // The option is on in the file, but hiding is refused: without a tray icon there would be
        // no way to bring the window back.
        QVERIFY(!window.hideOnMinimise());
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(platform.messages().front().prompt.contains("barre des tâches"));
        window.menuAction("mnuReduit")->trigger();  // off
        window.menuAction("mnuReduit")->trigger();  // on again: told only once
        QCOMPARE(int(platform.messages().size()), 1);
    }

    void stickyNotesLoadAtLoadInTheTrayElseAtFirstActivation_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<int>("loadsAtLoad");
        QTest::addColumn<int>("loadsAfterActivations");
        // Starting in the tray loads the notes once during construction, and two activations must
        // leave the count at 1. Started on screen, the window goes from 0 to 1 at the first
        // activation and stays there.
        QTest::newRow("starting in the tray") << true << 1 << 1;
        QTest::newRow("starting shown") << false << 0 << 1;
    }

    void stickyNotesLoadAtLoadInTheTrayElseAtFirstActivation()
    {
        QFETCH(bool, tray);
        QFETCH(int, loadsAtLoad);
        QFETCH(int, loadsAfterActivations);
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", tray ? "#TRUE#" : "#FALSE#", "#FALSE#", "#FALSE#",
                                       "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        // Both counters are captured by reference, so they are declared before the window that
        // holds the callbacks.
        int loads = 0;
        int updates = 0;
        FrmChoix window(platform, {[&] { ++loads; }, [&] { ++updates; }, {}, {}, {}});
        QCOMPARE(loads, loadsAtLoad);
        QCOMPARE(updates, loadsAtLoad);
        // The activations are sent directly, which avoids depending on a window manager. Two are
        // needed, as the second shows that the notes are not loaded again.
        for (int i = 0; i < 2; ++i) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&window, &activate);
        }
        QCOMPARE(loads, loadsAfterActivations);
    }

    void tabGoesThroughTheControlsInReadingOrder()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#", "#TRUE#"));
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        QStringList expected;
        for (int i = 0; i < 7; ++i)
            expected << QStringLiteral("ImgIcone(%1)").arg(i);
        expected << "LblReduire(1)" << "LblReduire(0)" << "LblMenu(0)" << "LblMenu(1)" << "LblJF"
                 << "ImgEuro" << "ImgPT" << "Image1";
        QStringList chain;
        QWidget* w = window.toolbarButton(0);
        // Qt's focus chain is a ring that also holds widgets the Tab key skips, so only those
        // accepting Tab focus are noted. Hidden controls are not filtered out. The limit of 40
        // ends the loop if the ring never comes back to the first button.
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != window.toolbarButton(0) && chain.size() < 40);
        QCOMPARE(chain, expected);
    }

    void picturesAndLabelsHaveAccessibleNames()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        // The order is that of the button indexes, so the seventh text, "Quitter", belongs to
        // button 6.
        const QStringList tips = {"Calendrier obstétrical", "Indice de masse corporelle",
                                  "Indice de Ruffier", "Débit expiratoire de pointe",
                                  "Calcul sur dates", "Biologie", "Quitter"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(window.toolbarButton(i)->accessibleName(), tips[i]);
            QCOMPARE(window.toolbarButton(i)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        }
        QCOMPARE(control<ClickableLabel>(window, "ImgEuro")->accessibleName(),
                 QStringLiteral("Convertisseur Euros / Francs"));
        QCOMPARE(control<ClickableLabel>(window, "ImgPT")->accessibleName(),
                 QStringLiteral("Click gauche : lance ; click droit : affiche"));
        QCOMPARE(control<ClickableLabel>(window, "LblMenu(0)")->accessibleName(),
                 QStringLiteral("Risque cardio-vasculaire"));
        QCOMPARE(control<ClickableLabel>(window, "LblJF")->accessibleName(), QStringLiteral("Jours fériés"));
        QAccessibleInterface* euro = QAccessible::queryAccessibleInterface(control<ClickableLabel>(window, "ImgEuro"));
        QVERIFY(euro);
        // A plain label would be announced as static text; reporting a button tells the user that
        // the picture can be pressed.
        QCOMPARE(euro->role(), QAccessible::Button);
        QCOMPARE(euro->text(QAccessible::Name), QStringLiteral("Convertisseur Euros / Francs"));
    }

    // A screen reader reads what the value labels show, with what they are
    // as the description; the help picture answers its press action as it
    // answers the mouse.
    void valuesAndHelpPictureReachAScreenReader()
    {
        TestFolder folder;
        folder.write("Saints.txt", "\"2902\",\"Auguste\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        platform.setNow(QDateTime(QDate(2024, 2, 29), QTime(9, 5, 7)));
        FrmChoix window(platform);
        // The accessible name is the value itself, so it changes with the label. What the value
        // means goes into the description, which only has to be non-empty here.
        const QList<std::pair<const char*, QString>> values = {
            {"LblD", "29/02/2024"}, {"LblT", "09:05:07"}, {"LblSaint", "Auguste"}};
        for (const auto& [name, value] : values) {
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(control<QLabel>(window, name));
            QVERIFY(label);
            QCOMPARE(label->text(QAccessible::Name), value);
            QVERIFY2(!label->text(QAccessible::Description).isEmpty(), name);
        }

        QAccessibleInterface* help = QAccessible::queryAccessibleInterface(control<ClickableLabel>(window, "Image1"));
        QVERIFY(help && help->actionInterface());
        // The press goes through the accessibility interface, as a screen reader would send it,
        // without any mouse event. It must bring up topic 13 as a "What's This" help.
        help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(platform.helpShown().size(), std::size_t(1));
        QCOMPARE(platform.helpShown().front().kind, ScriptedPlatform::HelpRecord::WhatsThis);
        QCOMPARE(platform.helpShown().front().topic, 13);
    }
};

QTEST_MAIN(FrmChoixLoadTest)
#include "frmchoix_load_test.moc"
