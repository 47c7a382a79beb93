// The copies of the notes seen from the main window: a note removed by
// mistake given back by "Restaurer une sauvegarde…", the list of copies,
// the sticky notes showing what was restored, and a copies folder that
// cannot be written.

#include "desk/backups/dailycopyhook.h"
#include "desk/backups/restorewindow.h"
#include "desk/notes/enregistrementnote.h"
#include "desk/postit/postitdesk.h"
#include "desk/postit/postitwindow.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "shell/window/stickynotes.h"
#include "tests/common/normaluser.h"
#include "../../shell/window/testfolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tess;

namespace {

// Each record is 290 bytes whatever its title and text, so records added end to end make a whole
// Notes.dat that can be compared byte for byte.
QByteArray record(const char* title, const char* text)
{
    return QByteArray::fromStdString(notes::encodeEnregistrement({title, text}));
}

// Gives the first visible window of that object name, or nullptr, so a test must check the result
// before using it. Hidden windows are passed over, because a closed one can stay among the
// top-level widgets until it is deleted.
QWidget* topLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// The date is fixed because the copies' folders are named by day: with 16/12/2026, a change must
// give "Sauvegardes/2026-12-16" whenever the test is run.
std::unique_ptr<ScriptedPlatform> platformOn(const TestFolder& folder, const QDate& today)
{
    auto platform = std::make_unique<ScriptedPlatform>();
    platform->setProgramFolder(folder.path());
    platform->setToday(today);
    return platform;
}

// The main window with its sticky notes, as Orvane builds them, on a
// program folder whose date is fixed.
struct Desk {
    explicit Desk(const TestFolder& folder, const QDate& today = QDate(2026, 12, 16))
        : owned(platformOn(folder, today))
    {
    }
    // The sticky notes are attached before the window is shown. The activation event is sent by
    // hand with sendEvent, which returns once it has been handled, so the tests do not wait for
    // the desktop to give the window focus.
    void start()
    {
        notes.attach(window);
        window.showAtStart();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
    }

    // The order of these members matters: each is built from those above it, and C++ builds them
    // as declared and destroys them in reverse. Moved up, `window` would take the hooks of a link
    // not yet built.
    std::unique_ptr<ScriptedPlatform> owned;
    ScriptedPlatform& platform{*owned};
    StickyNotesLink notes{platform};
    FrmChoix window{platform, notes.hooks()};
};

// Picks line `row` of the restore window and presses "Restaurer".
std::function<int(QDialog&)> chooseRow(int row, QStringList* lines = nullptr)
{
    // Runs only when the program opens the dialog, well after chooseRow has returned. `row` is
    // therefore captured by value, and the list behind `lines` must still exist when the menu
    // action is triggered.
    return [row, lines](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("LstCopies");
        if (lines)
            for (int i = 0; i < list->count(); ++i)
                *lines << list->item(i)->text();
        // A negative row reads the lines and leaves as a cancel would, so nothing is restored.
        if (row < 0)
            return int(QDialog::Rejected);
        list->setCurrentRow(row);
        dialog.findChild<QPushButton*>("CmdRestaurer")->click();
        // click() runs the button's handlers before it returns, so the result read here is the one
        // they left.
        return dialog.result();
    };
}

// Line `row` of the notes window's list made current, as a click does.
void chooseNote(QWidget* notes, int row)
{
    auto* list = notes->findChild<QAbstractItemView*>("LstNotes");
    list->setCurrentIndex(list->model()->index(row, 0));
}

}  // namespace

class RestoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void removedNoteComesBackByteForByte()
    {
        // Bravo is removed, then restored, and the bytes are compared at each step. Its text holds
        // a line break and Charlie's is empty, two contents that a restore passing through the
        // editor could alter.
        TestFolder folder;
        const QByteArray three = record("Alpha", "un") + record("Bravo", "deux\r\ntrois") + record("Charlie", "");
        folder.write("Notes.dat", three);
        Desk desk(folder);
        desk.start();
        desk.window.menuAction("mnuNotes")->trigger();
        // A QPointer becomes null if the window is deleted. The check after the restore can then
        // accept both endings, a window destroyed or one merely hidden, without touching freed
        // memory.
        QPointer<QWidget> notes = topLevel("frmNotes");
        QVERIFY(notes);
        chooseNote(notes, 1);
        // Answers are queued before the click, since the question is asked and answered while
        // Click() is still running.
        desk.platform.queueMessageAnswer(MessageAnswer::Yes);
        emit notes->findChild<LumenButton*>("cmdDelete")->Click();
        QCOMPARE(folder.read("Notes.dat"), record("Alpha", "un") + record("Charlie", ""));
        // The copy holds all three records, Bravo included, which shows that it was taken before
        // the removal changed the file.
        QCOMPARE(folder.read("Sauvegardes/2026-12-16/Notes.dat"), three);

        // The notes window still open: the restore closes it first.
        desk.platform.queueDialogAnswer(chooseRow(0));
        desk.platform.queueMessageAnswer(MessageAnswer::Yes);
        desk.window.menuAction("mnuRestaurerNotes")->trigger();
        QVERIFY(!notes || !notes->isVisible());
        QCOMPARE(folder.read("Notes.dat"), three);
        // The restore first copies the state it is about to replace. The folder of the day is
        // already taken by the morning's notes, so this second copy gets the suffix ".2", and the
        // restore can itself be undone.
        QCOMPARE(folder.read("Sauvegardes/2026-12-16.2/Notes.dat"), record("Alpha", "un") + record("Charlie", ""));
        const auto& messages = desk.platform.messages();
        // Three messages in order: the question of the removal, the question of the restore, then
        // the report of what was restored.
        QCOMPARE(int(messages.size()), 3);
        QCOMPARE(messages[1].buttons, MessageButtons::YesNo);
        // The copy is named by what it holds: the notes as they stood when the day began.
        QVERIFY2(messages[1].prompt.startsWith("Rendre aux notes leur état du début de mercredi 16/12/2026 ?"),
                 qPrintable(messages[1].prompt));
        QVERIFY2(messages[2].prompt.startsWith("Les notes ont retrouvé leur état du début de mercredi 16/12/2026."),
                 qPrintable(messages[2].prompt));
        QVERIFY2(messages[2].prompt.contains("« état de mercredi 16/12/2026 avant une restauration (copie 2) »"),
                 qPrintable(messages[2].prompt));
        // An answer left in the queue would mean that an expected question was never asked.
        QCOMPARE(desk.platform.pendingAnswerCount(), 0);
    }

    // Reading the notes is no change: no copy pushes an older day out. Nor
    // is a note written back with its own bytes (a letter typed, then
    // erased): the write finds the record unchanged before any copy.
    void readingTheNotesTakesNoCopy()
    {
        TestFolder folder;
        const QByteArray notesBytes = record("Alpha", "un") + record("Bravo", "");
        folder.write("Notes.dat", notesBytes);
        folder.write("Post-It.txt", ",\"un\"\r\n,\"\"\r\n,\"\"\r\n");
        Desk desk(folder);
        desk.start();
        desk.window.menuAction("mnuNotes")->trigger();
        QWidget* notes = topLevel("frmNotes");
        QVERIFY(notes);
        // Going to and fro makes each of the two notes both entered and left, so a write made on
        // leaving a note is exercised too.
        for (int row : {1, 0, 1})
            chooseNote(notes, row);
        chooseNote(notes, 0);
        auto* text = notes->findChild<QPlainTextEdit*>("TxtComments");
        QVERIFY(text);
        text->moveCursor(QTextCursor::End);
        // Key events go through the editor as typing does, so "un" becomes "uns" and the backspace
        // brings back "un": the text was touched but ends with its first bytes.
        QTest::keyClick(text, Qt::Key_S);
        QCOMPARE(text->toPlainText(), QStringLiteral("uns"));
        QTest::keyClick(text, Qt::Key_Backspace);
        chooseNote(notes, 1);
        QVERIFY(notes->close());
        QCOMPARE(folder.read("Notes.dat"), notesBytes);
        // Even an empty copies folder would fail here.
        QVERIFY(!folder.exists("Sauvegardes"));
    }

    void answeredNoChangesNothing()
    {
        TestFolder folder;
        // A copy of the day before gives the restore window a line to choose; without one the
        // question would never be reached.
        folder.write("Sauvegardes/2026-12-15/Notes.dat", record("Ancienne", ""));
        folder.write("Notes.dat", record("Actuelle", ""));
        Desk desk(folder);
        desk.start();
        desk.platform.queueDialogAnswer(chooseRow(0));
        desk.platform.queueMessageAnswer(MessageAnswer::No);
        desk.window.menuAction("mnuRestaurerNotes")->trigger();
        QCOMPARE(folder.read("Notes.dat"), record("Actuelle", ""));
        // The copy of the present state waits for the Yes: refused, the restore leaves no folder
        // for the 16th.
        QVERIFY(!folder.exists("Sauvegardes/2026-12-16"));
        QCOMPARE(int(desk.platform.messages().size()), 1);
    }

    void listShowsNewestFirstWithCounts()
    {
        TestFolder folder;
        folder.write("Sauvegardes/2026-12-14/Notes.dat", record("A", "") + record("B", ""));
        // Of these three sticky notes the middle one is empty, and the line expected for the 14th
        // counts 2 Post-It: only those with text are counted.
        folder.write("Sauvegardes/2026-12-14/Post-It.txt", ",\"un\"\r\n,\"\"\r\n,\"trois\"\r\n");
        folder.write("Sauvegardes/2026-12-16/Notes.dat", record("A", ""));
        folder.write("Sauvegardes/2026-12-16.2/Post-It.txt", ",\"un\"\r\n,\"\"\r\n,\"\"\r\n");
        // A copy of an empty Notes.dat still has its line in the list, with no note and no
        // Post-It.
        folder.write("Sauvegardes/2026-12-09/Notes.dat", QByteArray());
        Desk desk(folder);
        desk.start();
        QStringList lines;
        desk.platform.queueDialogAnswer(chooseRow(-1, &lines));
        desk.window.menuAction("mnuRestaurerNotes")->trigger();
        // Newest first, and within one day the higher copy number first: 2026-12-16.2 comes before
        // 2026-12-16. The wording differs as well, since a numbered copy is the state before a
        // restore and the plain one the state at the start of the day.
        QCOMPARE(lines, (QStringList{
                            "état de mercredi 16/12/2026 avant une restauration (copie 2) : aucune note personnelle, "
                            "1 Post-It",
                            "état du début de mercredi 16/12/2026 : 1 note personnelle, aucun Post-It",
                            "état du début de lundi 14/12/2026 : 2 notes personnelles, 2 Post-It",
                            "état du début de mercredi 09/12/2026 : aucune note personnelle, aucun Post-It",
                        }));
        QCOMPARE(desk.platform.modalDialogs(), QStringList{"FrmSauvegardes"});
        QVERIFY(desk.platform.messages().empty());
    }

    void withoutCopiesSaysSo()
    {
        TestFolder folder;
        Desk desk(folder);
        desk.start();
        desk.window.menuAction("mnuRestaurerNotes")->trigger();
        QCOMPARE(int(desk.platform.messages().size()), 1);
        QVERIFY(desk.platform.messages()[0].prompt.startsWith("Aucune sauvegarde des notes"));
        // No dialog answer is queued, because the message takes the place of the restore window
        // instead of opening it empty.
        QVERIFY(desk.platform.modalDialogs().isEmpty());
    }

    void stickyNotesShowTheRestoredText()
    {
        TestFolder folder;
        folder.write("ORV.cfg", orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#"));
        folder.write("Post-It.txt", ",\"Appeler le labo\"\r\n,\"\"\r\n,\"\"\r\n");
        Desk desk(folder);
        desk.start();
        // The same pointer is read again after the restore, so the restore must refresh this
        // window in place and not replace it by another.
        postit::PostItWindow* note = desk.notes.desk().note(0);
        QVERIFY(note && note->isVisible());
        note->startEditing();
        note->TxtTexte->setPlainText(QStringLiteral("Rien"));  // typed over by mistake
        note->commit();
        QCOMPARE(folder.read("Post-It.txt"), QByteArray(",\"Rien\"\r\n,\"\"\r\n,\"\"\r\n"));

        desk.platform.queueDialogAnswer(chooseRow(0));
        desk.platform.queueMessageAnswer(MessageAnswer::Yes);
        desk.window.menuAction("mnuRestaurerNotes")->trigger();
        // The label and the notes held in memory are checked apart: a refreshed label over an old
        // text in memory would look right until the next write.
        QCOMPARE(note->LblTexte->text(), QStringLiteral("Appeler le labo"));
        QCOMPARE(desk.notes.desk().notes()[0].text, std::string("Appeler le labo"));
        // Typed in again later, the restored text is what is kept, not the old record.
        note->startEditing();
        note->TxtTexte->setPlainText(QStringLiteral("Appeler le labo avant midi"));
        note->commit();
        QCOMPARE(folder.read("Post-It.txt"), QByteArray(",\"Appeler le labo avant midi\"\r\n,\"\"\r\n,\"\"\r\n"));
    }

    void readOnlyCopiesFolderCostsNoNote()
    {
        // Root passes over permission bits, so the read-only folder below would stop nothing and
        // the test would prove nothing.
        QVERIFY2(!test::runningAsRoot(), test::RootMessage);
        TestFolder folder;
        folder.write("Notes.dat", record("Alpha", "") + record("Bravo", ""));
        folder.write("Sauvegardes/2026-12-15/Notes.dat", record("Alpha", ""));
        // Without the write permission no folder of the day can be created here, while the copy of
        // the 15th stays readable.
        QVERIFY(QFile::setPermissions(folder.file("Sauvegardes"), QFile::ReadOwner | QFile::ExeOwner));
        Desk desk(folder);
        desk.start();
        desk.window.menuAction("mnuNotes")->trigger();
        QWidget* notes = topLevel("frmNotes");
        QVERIFY(notes);
        chooseNote(notes, 0);
        desk.platform.queueMessageAnswer(MessageAnswer::Yes);
        emit notes->findChild<LumenButton*>("cmdDelete")->Click();
        QCOMPARE(folder.read("Notes.dat"), record("Bravo", ""));
        desk.platform.queueInputAnswer(QStringLiteral("Charlie"));
        emit notes->findChild<LumenButton*>("CmdNew")->Click();
        // Bravo and Charlie: both the removal and the new note reached the file although no copy
        // could be made.
        QCOMPARE(folder.read("Notes.dat").size(), 2 * 290);

        const auto& messages = desk.platform.messages();
        QCOMPARE(int(messages.size()), 2);  // the question, then the copy told once
        // Only the first 60 characters are compared, so the rest of the message is free to vary.
        QVERIFY2(messages[1].prompt.startsWith(backups::copyFailedMessage(QString()).left(60)),
                 qPrintable(messages[1].prompt));
        // Hidden entries are listed too, so a half-made copy left under a dotted name would be
        // seen.
        QCOMPARE(QDir(folder.file("Sauvegardes")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"2026-12-15"});
        // Entries cannot be removed from a folder without write permission, so it is given back
        // before the test folder goes away.
        QVERIFY(QFile::setPermissions(folder.file("Sauvegardes"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        notes->close();
    }
};

QTEST_MAIN(RestoreWindowTest)
#include "restorewindow_test.moc"
