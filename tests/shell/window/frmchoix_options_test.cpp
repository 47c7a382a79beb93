// The options of the main window: what each writes, and that a new main
// window on the same folder finds them again.

#include "platform/scriptedplatform.h"
#include "platform/trayicon.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

class FrmChoixOptionsTest : public QObject {
    Q_OBJECT

    // A program folder holding one document, so that the print modes are offered.
    static void prepare(ScriptedPlatform& platform, const TestFolder& folder)
    {
        folder.write("Lettre.txt", "x");
        // The window is given nothing but the platform, so this is how it learns its folder. It
        // has to happen before FrmChoix is constructed.
        platform.setProgramFolder(folder.path());
    }

private slots:
    // The argument that leaves its default shows which field an entry owns: mnuReduit turns the
    // second to #TRUE#, mnuSon the fourth, mnuDeroule the tenth.
    void firstOptionChangeWritesAllTenFields_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("orv");
        QTest::newRow("sound") << "mnuSon" << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#");
        QTest::newRow("tray at launch") << "mnuReduit" << orvCfg("#TRUE#", "#TRUE#");
        QTest::newRow("print drop-down")
            << "mnuDeroule"
            << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                      "\"\"", "\"0\"", "#TRUE#");
        // The dialogue is already the mode in force in a new folder, so the expected file equals
        // the defaults; what counts is that it gets written at all.
        QTest::newRow("print dialogue saves even unchanged") << "mnuBoite" << orvCfg();
    }

    // Triggers the row's entry once in a folder without ORV.cfg and compares the complete file, so
    // the fields the entry does not touch are checked at their defaults as well.
    void firstOptionChangeWritesAllTenFields()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, orv);
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // Building the window must write nothing; otherwise the file read below might not come
        // from the triggered entry.
        QVERIFY(!folder.exists("ORV.cfg"));
        window.menuAction(entry)->trigger();
        QCOMPARE(folder.read("ORV.cfg"), orv);
    }

    // The two print modes are exclusive: after each choice exactly one mark.
    void printModeKeepsOneMark()
    {
        TestFolder folder;
        // The tenth field starts the window in drop-down mode, so the first mnuBoite in the loop
        // is a real change.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#",
                                       "\"\"", "\"0\"", "#TRUE#"));
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // Each mode is also chosen twice running. A checkable QAction on its own toggles at every
        // trigger, so the second choice could clear the mark and leave none.
        for (const char* chosen : {"mnuBoite", "mnuBoite", "mnuDeroule", "mnuDeroule", "mnuBoite"}) {
            window.menuAction(chosen)->trigger();
            // The QByteArray makes == compare the characters; two const char pointers would
            // compare addresses.
            const bool dropDown = QByteArray(chosen) == "mnuDeroule";
            QVERIFY2(window.menuAction("mnuDeroule")->isChecked() == dropDown, chosen);
            QVERIFY2(window.menuAction("mnuBoite")->isChecked() == !dropDown, chosen);
            QCOMPARE(window.settings().PrintMenuDropDown, toFlag(dropDown));
        }
    }

    // A click on "Perso": the topic, the contents page for page "0", or a
    // message when no file was chosen.
    void persoLabelOpensThePersonalPage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("kind");  // HelpRecord::Kind, -1 for none
        QTest::addColumn<int>("topic");
        // The quotation marks belong to the field as it stands in the file: "13" with its quotes
        // must reach the help call as the number 13.
        QTest::newRow("page 13") << QByteArray("\"/home/a/perso.hlp\"") << QByteArray("\"13\"")
                                 << int(ScriptedPlatform::HelpRecord::Topic) << 13;
        QTest::newRow("page 0: contents") << QByteArray("\"/home/a/perso.hlp\"") << QByteArray("\"0\"")
                                          << int(ScriptedPlatform::HelpRecord::Contents) << 0;
        // The page stays at 13, so the missing file alone accounts for the message.
        QTest::newRow("no file") << QByteArray("\"\"") << QByteArray("\"13\"") << -1 << 0;
    }

    // Writes the row's file and page into ORV.cfg, clicks the label with the mouse and looks at
    // what the platform recorded: either one help call and no message, or one message and no help
    // call.
    void persoLabelOpensThePersonalPage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, page);
        QFETCH(int, kind);
        QFETCH(int, topic);
        TestFolder folder;
        // The seventh field switches the personal page on, which makes LblReduire(1) visible; the
        // eighth and ninth carry the row's file and page.
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#",
                                       file.constData(), page.constData()));
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        window.show();
        // The click below goes to a real widget on screen, and isVisible is true only once the
        // window itself is shown, so the test waits for exposure first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* perso = window.findChild<ClickableLabel*>("LblReduire(1)");
        QVERIFY(perso && perso->isVisible());
        // Only the row without a file brings up a message, so only that row gets an answer.
        if (kind < 0)
            platform.queueMessageAnswer(MessageAnswer::Ok);
        QTest::mouseClick(perso, Qt::LeftButton);
        if (kind < 0) {
            QVERIFY(platform.helpShown().empty());
            QCOMPARE(int(platform.messages().size()), 1);
            QCOMPARE(platform.messages().front().prompt, QStringLiteral("Aucune page perso n'est sélectionnée !"));
            return;
        }
        QCOMPARE(int(platform.helpShown().size()), 1);
        QCOMPARE(int(platform.helpShown().front().kind), kind);
        QCOMPARE(platform.helpShown().front().book, QStringLiteral("/home/a/perso.hlp"));
        QCOMPARE(platform.helpShown().front().topic, topic);
        QVERIFY(platform.messages().empty());
    }

    void stickyNotesSwitchIsSavedWithTheOtherFields()
    {
        TestFolder folder;
        // The first and fourth fields hold the opposite of their defaults, so a save that fell
        // back to defaults would be noticed.
        folder.write("ORV.cfg", orvCfg("#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        window.setNotesActive(true);
        window.saveShellSettings();
        // Compared with the text written at the start, only the sixth field has moved from #FALSE#
        // to #TRUE#.
        QCOMPARE(folder.read("ORV.cfg"), orvCfg("#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#", "#FALSE#", "#TRUE#"));
    }

    // Sets five options in a first window, checks the files it leaves, then builds a second window
    // on the same folder. The inner block destroys the first window and its platform, so the
    // second can know the choices only from disk.
    void optionsPersistAcrossARestart()
    {
        TestFolder folder;
        {
            ScriptedPlatform platform;
            prepare(platform, folder);
            FrmChoix window(platform);
            window.menuAction("mnuSon")->trigger();
            window.menuAction("mnuDeroule")->trigger();
            // Answers are queued just before the trigger that uses them, in the order of the
            // questions: mnuFond and mnu17 each take a notice and a restart question, mnuPerso a
            // notice only.
            platform.queueMessageAnswer(MessageAnswer::Ok);   // "prochain lancement"
            platform.queueMessageAnswer(MessageAnswer::No);   // no restart now
            window.menuAction("mnuFond")->trigger();
            platform.queueMessageAnswer(MessageAnswer::Ok);   // page perso notice
            window.menuAction("mnuPerso")->trigger();
            platform.queueMessageAnswer(MessageAnswer::Ok);   // size notice
            platform.queueMessageAnswer(MessageAnswer::No);   // no restart now
            window.menuAction("mnu17")->trigger();
            QCOMPARE(platform.unansweredCount(), 0);
            // The restart was declined both times, so no new copy may have been started.
            QVERIFY(platform.startedPrograms().empty());
        }
        // The fourth field comes from mnuSon, the fifth from mnuFond, the seventh from mnuPerso
        // and the tenth from mnuDeroule. No personal file was picked, so the eighth and ninth keep
        // their defaults.
        QCOMPARE(folder.read("ORV.cfg"),
                 orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#TRUE#", "#TRUE#", "#FALSE#", "#TRUE#",
                        "\"\"", "\"0\"", "#TRUE#"));
        // The choice made with mnu17 lives in a file of its own, apart from the ten fields: a 0
        // and a CR LF.
        QCOMPARE(folder.read("Moniteur.cfg"), QByteArray("0\r\n"));

        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // The entry's text names what a trigger would do next, so an offer to switch the sound off
        // means that it is on.
        QCOMPARE(window.menuAction("mnuSon")->text(), QStringLiteral("Désactiver le son"));
        QVERIFY(window.menuAction("mnuDeroule")->isChecked());
        QVERIFY(window.menuAction("mnuFond")->isChecked());
        QVERIFY(window.menuAction("mnuPerso")->isChecked());
        // The 0 read from Moniteur.cfg gives both an unticked entry and a ReducedSize of 0.
        QVERIFY(!window.menuAction("mnu17")->isChecked());
        QCOMPARE(int(window.settings().ReducedSize), 0);
    }

    void restartStartsANewCopyAndUnloads()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        // Yes to the second question asks for the restart at once; the Ok before it only closes
        // the notice.
        platform.queueMessageAnswer(MessageAnswer::Yes);
        // A spy records only what is emitted after its creation, so it must exist before the
        // trigger.
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        window.menuAction("mnuFond")->trigger();
        QCOMPARE(int(platform.startedPrograms().size()), 1);
        QCOMPARE(unloaded.count(), 1);
        // The option has to be on disk although the window unloads, since the new copy has nothing
        // else to read it from.
        QCOMPARE(folder.read("ORV.cfg"), orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
    }

    // With the start of the new copy made to fail, the window must not emit unloaded, or the user
    // would be left with no program at all. A third message then refers to the next launch
    // instead.
    void aFailedRestartKeepsTheProgramRunning()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        platform.setStartProgramSucceeds(false);
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);
        platform.queueMessageAnswer(MessageAnswer::Yes);
        // Answers the message that follows the failed start, after the notice and the restart
        // question.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        QSignalSpy unloaded(&window, &FrmChoix::unloaded);
        window.menuAction("mnuFond")->trigger();
        QCOMPARE(unloaded.count(), 0);
        QCOMPARE(int(platform.messages().size()), 3);
        QVERIFY(platform.messages().back().prompt.contains("prochain lancement"));
    }

    void trayOptionHidesAtOnceAndBackShowsTheWindow()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        window.show();
        window.menuAction("mnuReduit")->trigger();
        QVERIFY(window.menuAction("mnuReduit")->isChecked());
        QVERIFY(window.trayIcon()->isVisible());
        QVERIFY(window.isMinimized());
        // The window may be hidden only once events have run, so this retries while the event loop
        // turns instead of testing once.
        QTRY_VERIFY(!window.isVisible());
        // isVisible is false for every child of a hidden window; isVisibleTo asks whether the
        // label would show if the window did.
        QVERIFY(window.findChild<ClickableLabel*>("LblReduire(0)")->isVisibleTo(&window));
        QVERIFY(!window.isClockRunning());

        // Brings the window back before the option is switched off, so the second half starts from
        // a shown window.
        window.showMainWindow();
        window.menuAction("mnuReduit")->trigger();
        // Accepts either no icon object or a hidden one, and tests the pointer before using it.
        QVERIFY(!(window.trayIcon() && window.trayIcon()->isVisible()));
        QVERIFY(!window.findChild<ClickableLabel*>("LblReduire(0)")->isVisibleTo(&window));
        QVERIFY(!window.hideOnMinimise());
        // Two triggers cancel each other: the second field is back at #FALSE# and the file holds
        // the defaults.
        QCOMPARE(folder.read("ORV.cfg"), orvCfg());
    }

    void startWithTheSessionOnlyOnceConfirmed_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("on");
        QTest::newRow("declined") << MessageAnswer::No << false;
        QTest::newRow("confirmed") << MessageAnswer::Yes << true;
    }

    // Triggers the entry from its off state and answers the question with the row's answer. Mark,
    // autostart entry and ORV.cfg must agree: all three present after Yes, none after No.
    void startWithTheSessionOnlyOnceConfirmed()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, on);
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        platform.queueMessageAnswer(answer);
        window.menuAction("mnuDemarre")->trigger();
        QCOMPARE(window.menuAction("mnuDemarre")->isChecked(), on);
        // QCOMPARE wants the same type on both sides and count yields a size_t, hence the
        // conversion.
        QCOMPARE(platform.autostartEntries().count("Tessaline"), std::size_t(on ? 1 : 0));
        QCOMPARE(folder.exists("ORV.cfg"), on);
        QVERIFY(platform.messages().front().prompt.startsWith("Cette commande est actuellement désactivée."));
    }

    void switchingOffTheSessionStartOnlyOnceConfirmed_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("on");
        QTest::newRow("declined") << MessageAnswer::No << true;
        QTest::newRow("confirmed") << MessageAnswer::Yes << false;
    }

    // The reverse of the previous test: the option starts switched on, in the file and at the
    // platform, and only Yes may remove it.
    void switchingOffTheSessionStartOnlyOnceConfirmed()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, on);
        TestFolder folder;
        const QByteArray orv = orvCfg("#TRUE#", "#FALSE#", "#TRUE#");
        folder.write("ORV.cfg", orv);
        ScriptedPlatform platform;
        prepare(platform, folder);
        platform.setAutostart("Tessaline", LauncherEntry{"Tessaline", "/opt/Orvane", {"auto"}, {}, {}, {}});
        // A second entry under a related name must share the fate of the first: both stay after
        // No, both go after Yes.
        platform.setAutostart("Tessaline1", LauncherEntry{"Tessaline1", "/opt/Orvane", {}, {}, {}, {}});
        FrmChoix window(platform);
        QVERIFY(window.menuAction("mnuDemarre")->isChecked());
        platform.queueMessageAnswer(answer);
        window.menuAction("mnuDemarre")->trigger();
        QCOMPARE(platform.messages().front().prompt,
                 QStringLiteral("Cette commande est actuellement activée.\nSi vous la désactivez, le programme ne "
                                "sera pas lancé automatiquement \nà chaque démarrage de Windows.\n\nConfirmez"));
        QCOMPARE(window.menuAction("mnuDemarre")->isChecked(), on);
        QCOMPARE(platform.hasAutostart("Tessaline"), on);
        QCOMPARE(platform.hasAutostart("Tessaline1"), on);
        // After No the file keeps its bytes; after Yes the third field returns to #FALSE#, which
        // leaves the defaults.
        QCOMPARE(folder.read("ORV.cfg"), on ? orv : orvCfg());
    }

    void theSessionStartsThisProgramOnThisFolder()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Yes);
        window.menuAction("mnuDemarre")->trigger();
        const LauncherEntry& entry = platform.autostartEntries().at("Tessaline");
        QCOMPARE(entry.program, QCoreApplication::applicationFilePath());
        // The folder is passed on, so that a session start works on the same files as this window;
        // auto comes first and sets this start apart from a desktop launcher.
        QCOMPARE(entry.arguments, (QStringList{"auto", "--dossier", folder.path()}));
    }

    void theSameLauncherNameTwiceLeavesTheFirstAlone()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        for (int i = 0; i < 2; ++i) {
            platform.queueInputAnswer(QStringLiteral("Orvane du cabinet"));
            // One message per pass: the first reports the launcher made, the second that the name
            // is taken.
            platform.queueMessageAnswer(MessageAnswer::Ok);
            window.menuAction("mnuRaccourci")->trigger();
        }
        QCOMPARE(platform.inputs().front().prompt, QStringLiteral("Nom donné au raccourci :"));
        QCOMPARE(platform.inputs().front().defaultText, QStringLiteral("Orvane"));
        QCOMPARE(platform.messages().at(0).prompt, QStringLiteral("Raccourci pour Orvane du cabinet créé !"));
        QCOMPARE(platform.messages().at(1).prompt, QStringLiteral("Le raccourci pour Orvane du cabinet existe déjà !"));
        QCOMPARE(platform.desktopLaunchers().size(), std::size_t(1));
        const LauncherEntry& launcher = platform.desktopLaunchers().at("Orvane du cabinet");
        // Unlike the session entry, a desktop launcher carries no auto argument.
        QCOMPARE(launcher.arguments, (QStringList{"--dossier", folder.path()}));
        // A cancelled name makes nothing.
        platform.queueInputAnswer(std::nullopt);
        window.menuAction("mnuRaccourci")->trigger();
        // Still the two messages from the loop, so the cancelled name brought up none.
        QCOMPARE(platform.messages().size(), std::size_t(2));
    }

    void theRestartedCopyKeepsTheProgramFolder()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        platform.queueMessageAnswer(MessageAnswer::Ok);   // the size notice
        platform.queueMessageAnswer(MessageAnswer::Yes);  // restart now
        window.menuAction("mnu17")->trigger();
        QCOMPARE(folder.read("Moniteur.cfg"), QByteArray("0\r\n"));
        QCOMPARE(int(platform.startedPrograms().size()), 1);
        QCOMPARE(platform.startedPrograms().front().program, QCoreApplication::applicationFilePath());
        // The restarted copy is told the folder explicitly; without it, it might not find the
        // Moniteur.cfg just written.
        QCOMPARE(platform.startedPrograms().front().arguments, (QStringList{"--dossier", folder.path()}));
    }

    void aSettingThatCannotBeSavedIsToldOnce()
    {
        TestFolder folder;
        QDir(folder.path()).mkdir("ORV.cfg");  // a folder stands in the way of the file
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // One answer serves three failing saves, because only the first may bring up a message.
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuSon")->trigger();
        window.menuAction("mnuSon")->trigger();
        window.menuAction("mnuDeroule")->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QCOMPARE(platform.messages().front().icon, MessageIcon::Warning);
        QVERIFY(platform.messages().front().prompt.contains("ORV.cfg"));
        // The program carries on with its settings in memory.
        QCOMPARE(window.settings().PrintMenuDropDown, FlagOn);
        // Two triggers of mnuSon switch the sound on and off again, so the entry offers to switch
        // it on.
        QCOMPARE(window.menuAction("mnuSon")->text(), QStringLiteral("Activer le son"));
    }

    void practitionerIdentityIsEnteredAndKept()
    {
        TestFolder folder;
        {
            ScriptedPlatform platform;
            prepare(platform, folder);
            FrmChoix window(platform);
            // The spaces around the name must be trimmed: neither the label, the file nor the
            // default text offered next time shows them.
            platform.queueInputAnswer(QStringLiteral(" Hélène Lefèvre "));
            platform.queueInputAnswer(QStringLiteral("Saint-Étienne"));
            window.menuAction("mnuIdentite")->trigger();
            QCOMPARE(window.findChild<QLabel*>("Lbl1")->text(), QStringLiteral("Docteur Hélène Lefèvre"));
            QCOMPARE(window.findChild<QLabel*>("Lbl2")->text(), QStringLiteral("Saint-Étienne"));
            QCOMPARE(platform.inputs().front().defaultText, QString());
        }
        // The file holds one byte per accented letter, E9 for é, E8 for è and C9 for É. A hex
        // escape swallows all hex digits after it, so these literals work because l, n, v and t
        // are none; a following a to f would need a split literal.
        QCOMPARE(folder.read("Praticien.cfg"), QByteArray("\"H\xE9l\xE8ne Lef\xE8vre\",\"Saint-\xC9tienne\"\r\n"));

        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        QCOMPARE(window.settings().PractitionerCommune, std::string("Saint-Étienne"));
        platform.queueInputAnswer(QStringLiteral("Martin"));
        // The new name has already been accepted at this point, so it must not be stored until the
        // commune is answered too.
        platform.queueInputAnswer(std::nullopt);  // cancelled: nothing changes
        window.menuAction("mnuIdentite")->trigger();
        QCOMPARE(platform.inputs().front().defaultText, QStringLiteral("Hélène Lefèvre"));
        QCOMPARE(window.settings().PractitionerName, std::string("Hélène Lefèvre"));
        QCOMPARE(folder.read("Praticien.cfg"), QByteArray("\"H\xE9l\xE8ne Lef\xE8vre\",\"Saint-\xC9tienne\"\r\n"));
    }

    // Pasted with a line break, the name keeps its two words on one line and
    // the commune stays the commune, on screen and in the file.
    void pastedLineBreakInTheIdentityBecomesASpace()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // CR and LF together become a single space. The file keeps both values on one line, which
        // a break inside the name would split.
        platform.queueInputAnswer(QStringLiteral("Martin\r\nNancy"));
        platform.queueInputAnswer(QStringLiteral("Toul"));
        window.menuAction("mnuIdentite")->trigger();
        QCOMPARE(folder.read("Praticien.cfg"), QByteArray("\"Martin Nancy\",\"Toul\"\r\n"));
        QCOMPARE(window.findChild<QLabel*>("Lbl1")->text(), QStringLiteral("Docteur Martin Nancy"));
        QCOMPARE(window.findChild<QLabel*>("Lbl2")->text(), QStringLiteral("Toul"));
    }

    void identityTheFileCannotHoldIsRefused()
    {
        TestFolder folder;
        ScriptedPlatform platform;
        prepare(platform, folder);
        FrmChoix window(platform);
        // Greek letters have no byte in the Western single-byte encoding of the file, so the
        // identity is refused whole, including a commune that would fit.
        platform.queueInputAnswer(QStringLiteral("Ζωή Παππά"));
        platform.queueInputAnswer(QStringLiteral("Lyon"));
        platform.queueMessageAnswer(MessageAnswer::Ok);
        window.menuAction("mnuIdentite")->trigger();
        QCOMPARE(int(platform.messages().size()), 1);
        QVERIFY(!folder.exists("Praticien.cfg"));
        // The label keeps its bare prefix, so the refused name did not reach the screen either.
        QCOMPARE(window.findChild<QLabel*>("Lbl1")->text(), QStringLiteral("Docteur "));
    }
};

// Supplies main and runs the private slots in the order declared; a slot ending in _data only
// feeds rows to its namesake. The moc file is included below because the Q_OBJECT class sits in a
// source file.
QTEST_MAIN(FrmChoixOptionsTest)
#include "frmchoix_options_test.moc"
