#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "platform/scriptedplatform.h"
#include "platform/trayicon.h"

using tess::MessageAnswer;
using tess::MessageButtons;
using tess::MessageIcon;
using tess::ScriptedPlatform;

// Needed for the enums to travel through the data table as typed cells.
Q_DECLARE_METATYPE(tess::MessageButtons)
Q_DECLARE_METATYPE(tess::MessageAnswer)

class ScriptedPlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Where queued is false, queuedAnswer is only a filler and is not used. The expected answer is
    // then No or Cancel, or Ok when the box has nothing else.
    void message_answers_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<MessageAnswer>("queuedAnswer");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<int>("unanswered");
        QTest::newRow("Oui/Non répondu Oui") << MessageButtons::YesNo << true << MessageAnswer::Yes << MessageAnswer::Yes << 0;
        QTest::newRow("Oui/Non sans réponse : Non") << MessageButtons::YesNo << false << MessageAnswer::Ok << MessageAnswer::No << 1;
        QTest::newRow("OK sans réponse : OK") << MessageButtons::Ok << false << MessageAnswer::Ok << MessageAnswer::Ok << 1;
        QTest::newRow("OK/Annuler sans réponse : Annuler") << MessageButtons::OkCancel << false << MessageAnswer::Ok << MessageAnswer::Cancel << 1;
        QTest::newRow("Oui/Non/Annuler répondu Non") << MessageButtons::YesNoCancel << true << MessageAnswer::No << MessageAnswer::No << 0;
        // Ok is not a button of a Yes/No box, so the queued answer is not given: the result is No
        // and the call counts as unanswered.
        QTest::newRow("réponse absente de la boîte") << MessageButtons::YesNo << true << MessageAnswer::Ok << MessageAnswer::No << 1;
    }

    void message_answers()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(bool, queued);
        QFETCH(MessageAnswer, queuedAnswer);
        QFETCH(MessageAnswer, answer);
        QFETCH(int, unanswered);
        ScriptedPlatform platform;
        if (queued)
            platform.queueMessageAnswer(queuedAnswer);
        QCOMPARE(platform.messageBox("Etes vous sûr de vouloir quitter ?", buttons,
                                     MessageIcon::Question, "Fin de Programme"),
                 answer);
        QCOMPARE(platform.unansweredCount(), unanswered);
        // QCOMPARE wants both sides of the same type, hence the size_t.
        QCOMPARE(platform.messages().size(), size_t(1));
        const auto& record = platform.messages().front();
        QCOMPARE(record.prompt, QString("Etes vous sûr de vouloir quitter ?"));
        QCOMPARE(record.title, QString("Fin de Programme"));
        QCOMPARE(record.icon, MessageIcon::Question);
        QCOMPARE(record.buttons, buttons);
        // The record holds the answer really given, which in the last row is No and not the queued
        // Ok.
        QCOMPARE(record.answer, answer);
    }

    void answers_taken_in_order()
    {
        ScriptedPlatform platform;
        platform.queueInputAnswer(QString("Orvane"));
        // No value plays Cancel, while the empty string queued next plays OK on an empty field;
        // the two must come back distinct.
        platform.queueInputAnswer(std::nullopt);
        platform.queueInputAnswer(QString());
        QCOMPARE(platform.inputBox("Nom donné au raccourci :", {}, "Orvane"), std::optional<QString>("Orvane"));
        QCOMPARE(platform.inputBox("b", {}, {}), std::optional<QString>());
        QCOMPARE(platform.inputBox("c", {}, {}), std::optional<QString>(QString()));
        QCOMPARE(platform.inputs().at(0).defaultText, QString("Orvane"));
        // Looks just like a cancelled box to the caller; only the counter checked next tells them
        // apart.
        QCOMPARE(platform.inputBox("d", {}, {}), std::optional<QString>());  // nothing queued
        QCOMPARE(platform.unansweredCount(), 1);
        QCOMPARE(platform.pendingAnswerCount(), 0);
    }

    void choosers_share_one_queue()
    {
        ScriptedPlatform platform;
        platform.queueChooserAnswer(QString("/home/dr/outils"));
        platform.queueChooserAnswer(QString("/tmp/a.doc"));
        // A folder comes back with a final slash, added to the queued "/home/dr/outils"; the file
        // name below comes back as it was queued.
        QCOMPARE(platform.chooseFolder("Sélectionnez le répertoire"), std::optional<QString>("/home/dr/outils/"));
        QCOMPARE(platform.openFileName("Ouvrir", {"Word (*.doc)", "Tous (*.*)"}, 1, "/tmp"),
                 std::optional<QString>("/tmp/a.doc"));
        // Folder and file choosers share one list of records too, so index 1 is the second call,
        // openFileName.
        QCOMPARE(platform.choosers().at(1).filters, (QStringList{"Word (*.doc)", "Tous (*.*)"}));
        QCOMPARE(platform.choosers().at(1).selectedFilter, 1);
        // The two queued answers are used up, so this third chooser acts as cancelled and is
        // counted.
        QVERIFY(!platform.saveFileName("Enregistrer", "PDF (*.pdf)", "calendrier.pdf"));
        QCOMPARE(platform.unansweredCount(), 1);
    }

    void modal_dialog_played_by_the_script()
    {
        ScriptedPlatform platform;
        QDialog dialog;
        dialog.setObjectName("FrmApro");
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName("edit");
        // The script receives the very dialog passed to runModal, can fill its fields, and its
        // return value becomes the result of runModal.
        platform.queueDialogAnswer([](QDialog& d) {
            d.findChild<QLineEdit*>("edit")->setText("rempli");
            return int(QDialog::Accepted);
        });
        QCOMPARE(platform.runModal(dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QString("rempli"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(platform.runModal(dialog), int(QDialog::Rejected));  // nothing queued
        // Dialogs are recorded by object name, including the second run that had no answer.
        QCOMPARE(platform.modalDialogs(), (QStringList{"FrmApro", "FrmApro"}));
        QCOMPARE(platform.unansweredCount(), 1);
    }

    void outside_world_recorded()
    {
        ScriptedPlatform platform;
        platform.setClipboardText("IMC 25,00");
        platform.setClipboardText("");
        QCOMPARE(platform.clipboardText(), QString());
        // Clearing the clipboard is a step of its own in the history, so the earlier text can
        // still be checked.
        QCOMPARE(platform.clipboardHistory(), (QStringList{"IMC 25,00", ""}));

        platform.addFailingPath("/p/absent.pdf");
        QVERIFY(platform.openDocument("/p/doc.pdf"));
        QVERIFY(!platform.openDocument("/p/absent.pdf"));
        // The refused document is recorded as well: the list holds what was asked for, not what
        // succeeded.
        QCOMPARE(platform.openedDocuments(), (QStringList{"/p/doc.pdf", "/p/absent.pdf"}));

        QVERIFY(platform.startProgram("/p/score", {}));
        // Applies to the starts that follow. The failed one is still recorded, which is why it is
        // found at index 1 below.
        platform.setStartProgramSucceeds(false);
        QVERIFY(!platform.startProgram("/usr/bin/gnome-calculator", {"--mode", "basic"}));
        QCOMPARE(platform.startedPrograms().at(1).arguments, (QStringList{"--mode", "basic"}));

        platform.playSound(tess::SoundId::Click);
        platform.playSound(tess::SoundId::Farewell);
        QCOMPARE(platform.soundsPlayed(), (std::vector<tess::SoundId>{tess::SoundId::Click, tess::SoundId::Farewell}));

        platform.showHelpTopic("Aide_Orvane", 15);
        platform.whatsThis("Aide_Orvane", 13, nullptr);
        QCOMPARE(platform.helpShown().size(), size_t(2));
        QCOMPARE(platform.helpShown().at(0).topic, 15);
        QCOMPARE(platform.helpShown().at(1).kind, ScriptedPlatform::HelpRecord::WhatsThis);

        platform.addExecutable("gnome-calculator", "/usr/bin/gnome-calculator");
        QCOMPARE(platform.findExecutable("gnome-calculator"), QString("/usr/bin/gnome-calculator"));
        // A program that was not declared with addExecutable is not found, and the answer is an
        // empty string.
        QVERIFY(platform.findExecutable("kcalc").isEmpty());
    }

    void clock_and_folder_fixed_by_the_test()
    {
        ScriptedPlatform platform;
        platform.setNow(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
        QCOMPARE(platform.today(), QDate(2024, 2, 29));
        platform.setToday(QDate(2025, 3, 5));
        // setToday changes the date alone: the time 23:59:59 set with the leap day stays, giving 5
        // March 2025 at 23:59:59.
        QCOMPARE(platform.now(), QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59)));
        platform.setProgramFolder("/tmp/orvane");
        QCOMPARE(platform.programFile("ORV.cfg"), QString("/tmp/orvane/ORV.cfg"));
    }

    void tray_icons_followed_while_alive()
    {
        ScriptedPlatform platform;
        auto tray = platform.createTrayIcon(QIcon(), "Tessaline Médical");
        QCOMPARE(platform.trayIcons().size(), size_t(1));
        // A plain pointer to the icon that `tray` owns, used to play the user's side. It must not
        // be used after tray.reset() below.
        auto* scripted = platform.trayIcons().front();
        QVERIFY(!scripted->isVisible());
        tray->show();
        QVERIFY(scripted->isVisible());
        QCOMPARE(scripted->toolTip(), QString("Tessaline Médical"));

        int clicks = 0;
        connect(tray.get(), &tess::TrayIcon::clicked, this, [&clicks](tess::TrayClick click, QPoint) {
            // Counts double clicks only, so a total of 1 also shows that the kind of click was
            // passed on.
            clicks += click == tess::TrayClick::DoubleClick ? 1 : 0;
        });
        scripted->simulateClick(tess::TrayClick::DoubleClick);
        QCOMPARE(clicks, 1);
        tray.reset();
        // Destroying the icon takes it off the platform's list, so no dangling pointer stays
        // there.
        QVERIFY(platform.trayIcons().empty());
    }

    void autostart_and_launchers_in_memory()
    {
        ScriptedPlatform platform;
        tess::LauncherEntry entry;
        entry.program = "/opt/Orvane";
        QVERIFY(platform.setAutostart("Tessaline", entry));
        QVERIFY(platform.hasAutostart("Tessaline"));
        QVERIFY(platform.removeAutostart("Tessaline"));
        QVERIFY(!platform.hasAutostart("Tessaline"));
        QCOMPARE(platform.createDesktopLauncher("Orvane", entry), tess::LauncherResult::Created);
        QCOMPARE(platform.createDesktopLauncher("Orvane", entry), tess::LauncherResult::AlreadyExists);
        // A name holding a path is refused, with the same result as the real platform gives.
        QCOMPARE(platform.createDesktopLauncher("../x", entry), tess::LauncherResult::InvalidName);
    }
};

// The dialog and line edit used above are widgets, which need a full QApplication.
QTEST_MAIN(ScriptedPlatformTest)
#include "scriptedplatform_test.moc"
