// The three notes driven as the practitioner does, headless, on the
// scripted platform, with the main window's entries stood in for by plain
// actions. Every check ends in the bytes of Post-It.txt and Post-It.cfg or
// in what the practitioner sees.

#include "desk/postit/frmap.h"
#include "desk/postit/postitdesk.h"
#include "desk/postit/postitwindow.h"
#include "platform/scriptedplatform.h"
#include "tests/common/normaluser.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaMethod>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

using tess::MessageAnswer;
using tess::ScriptedPlatform;
using tess::ScriptedTrayIcon;
using tess::TrayClick;
using tess::postit::PostItDesk;
using tess::postit::PostItWindow;

namespace {

// The 18 fields are six groups of three, one value per note: text sizes in points, tops, lefts,
// heights, widths, then "Toujours visible" (-1 on, -2 off). Places are in twips, 15 to the pixel:
// note 2 has left 210, top 4950, width 5250 and height 2940, so it lies at (14, 330) and measures
// 350 x 196. For note k, the index is the group's first index plus k - 1.
const QByteArray DefaultCfg =
    "15.75,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n";
// One record per note: the display date, a comma, the text in quotes. A missing date leaves
// nothing before the comma, not even quotes, and an empty text still has its pair of quotes.
const QByteArray EmptyTexts = ",\"\"\r\n,\"\"\r\n,\"\"\r\n";

// Trimming takes off the closing CR LF, which would otherwise stick to field 17 and make its
// comparison with "-1" or "-2" fail.
QList<QByteArray> cfgFields(const QByteArray& cfg) { return cfg.trimmed().split(','); }

}  // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, and does
// so again for each row that the matching _data slot adds. A test writes its files by hand, calls
// start(), acts on the notes, menus or tray, then compares the files byte for byte. The same
// object serves the whole run, so whatever init() does not set again carries over from the test
// before.
class PostItDeskTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startWithoutFiles();
    void hiddenUntilDisplayDate();
    void launchEntriesWithNotesOneAndThreeInUse();
    void plusAndMinusWriteTheSizeWithinBounds_data();
    void plusAndMinusWriteTheSizeWithinBounds();
    void movingNoteTwoByItsDateLine();
    void resizingTheActiveNoteRecordsItsSize();
    void alwaysVisibleStaysAfterKeys();
    void editAndCommit_data();
    void editAndCommit();
    void editBoxesInPlaceOfTheLabels();
    void lookedAtThenReducedKeepsTheFile_data();
    void lookedAtThenReducedKeepsTheFile();
    void doubleQuotesSurviveSaveAndLoad();
    void charactersTheFileCannotHold();
    void shiftDeleteThenReduce();
    void eraseFromTray();
    void noteMenuErase();
    void resetWithAHiddenNote();
    void altF4CommitsAndKeepsTheNote();
    void endOfSessionKeepsTheEdit();
    void deactivationCommitsAndRemovesEverything();
    void quitFromTray();
    void withoutTrayToldOnceAndReachable();
    void oddFilesByHand_data();
    void oddFilesByHand();
    void filesNotReadWholeAreToldAndKept_data();
    void filesNotReadWholeAreToldAndKept();
    void textBoundWhereItIsTyped_data();
    void textBoundWhereItIsTyped();
    void nonBreakingSpacesKept_data();
    void nonBreakingSpacesKept();
    void eraseClearsTextsAndDates_data();
    void eraseClearsTextsAndDates();
    void aboutBoxClosesOnClick();
    void imgPtMessages();

private:
    void write(const QString& name, const QByteArray& bytes);
    // Gives "<absent>" when the file cannot be opened, so that a missing file never compares equal
    // to an empty one.
    QByteArray read(const QString& name) const;
    void start();
    ScriptedTrayIcon* tray() const;
    // Numbers the notes from 1, as the practitioner does, while the desk counts from 0: note(2) is
    // m_desk->note(1). The pointer is not checked, and the desk gives null once the notes are
    // deactivated, so a test must then ask m_desk->note() itself.
    PostItWindow& note(int k) const { return *m_desk->note(k - 1); }
    void type(PostItWindow& window, QWidget* target, const QString& text);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<PostItDesk> m_desk;
    std::unique_ptr<QMenu> m_mnuPT;
    std::unique_ptr<QWidget> m_imgPt;
    // These three entries belong to m_mnuPT, which deletes them with itself. They are valid from
    // init() to cleanup() only, and init() points them at the new menu's entries.
    QAction* m_mnuPostit = nullptr;
    QAction* m_mnuLancer = nullptr;
    QAction* m_mnuReduire = nullptr;
    // Written by the callbacks given to the desk in init(): they stand for the main window's
    // state, so a test can check what the desk asked of it without a main window.
    bool m_notesActive = true;
    int m_shellSaves = 0;
    int m_programEnded = 0;
};

void PostItDeskTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<ScriptedPlatform>();
    m_platform->setProgramFolder(m_dir->path());
    // The display dates in the tests are chosen around this day: 21/06/2024 is tomorrow,
    // 01/01/2024 is past, 01/01/2030 is to come. It also names the folder of the day's copy,
    // Sauvegardes/2024-06-20, so changing it means changing the expected paths too.
    m_platform->setToday(QDate(2024, 6, 20));
    m_desk = std::make_unique<PostItDesk>(*m_platform);
    m_mnuPT = std::make_unique<QMenu>();
    m_imgPt = std::make_unique<QWidget>();
    // The caption matters as much as the entry: updateMenuEntries() leaves the entries alone while
    // this one reads "Activer", so the tests on captions need it to start as "Désactiver".
    m_mnuPostit = m_mnuPT->addAction(QString::fromUtf8(PostItDesk::DeactivateCaption));
    tess::postit::MainWindowLink link;
    link.mnuPostit = m_mnuPostit;
    link.mnuAfficherPT = m_mnuPT->addAction(QStringLiteral("&Afficher les Post-It"));
    link.mnuReduire = m_mnuReduire = m_mnuPT->addAction(QStringLiteral("&Réduire les Post-It"));
    link.mnuEffacer = m_mnuPT->addAction(QStringLiteral("&Effacer les Post-It"));
    link.mnuLancer = m_mnuLancer = m_mnuPT->addAction(QStringLiteral("&Lancer"));
    link.mnuPT = m_mnuPT.get();
    link.ImgPT = m_imgPt.get();
    link.setNotesActive = [this](bool on) { m_notesActive = on; };
    link.saveShellSettings = [this] { ++m_shellSaves; };
    // Only counts the request, so the test process goes on and can look at what was saved before
    // the end.
    link.endProgram = [this] { ++m_programEnded; };
    m_desk->attach(link);
    // Set after attach(), so that the tests count from zero whatever attaching called, and so that
    // nothing is left over from the test before.
    m_notesActive = true;
    m_shellSaves = 0;
    m_programEnded = 0;
}

void PostItDeskTest::cleanup()
{
    // The desk goes first, while the menu, the widget and the platform it was given still exist.
    // The folder goes last, once nothing is left that could write in it.
    m_desk.reset();
    m_mnuPT.reset();
    m_imgPt.reset();
    m_platform.reset();
    m_dir.reset();
}

void PostItDeskTest::write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir->filePath(name));
    // Opening for writing only empties a file already there, so a second write() replaces the
    // first. On failure QVERIFY leaves this helper, not the calling test, which is marked as
    // failed but runs on. The bytes reach the disk when the QFile is destroyed at the end of the
    // function.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray PostItDeskTest::read(const QString& name) const
{
    QFile file(m_dir->filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

void PostItDeskTest::start()
{
    // The notes' files are read here, not when the desk is built or attached: a test must call
    // write() before start(), although init() has already made the desk.
    m_desk->loadFirstNote();
    m_desk->updateMenuEntries();
}

ScriptedTrayIcon* PostItDeskTest::tray() const
{
    const auto icons = m_platform->trayIcons();
    // The newest icon is the one wanted, as activating the notes again may add another to the
    // list. Null when there is none, which a test must allow for before it uses the result.
    return icons.empty() ? nullptr : icons.back();
}

void PostItDeskTest::type(PostItWindow& window, QWidget* target, const QString& text)
{
    Q_UNUSED(window);
    QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
}

// --- Start --------------------------------------------------------------------------

void PostItDeskTest::startWithoutFiles()
{
    start();
    // With neither file there the icon still appears and nothing is said: missing files are a
    // normal first start, unlike files that are there but cannot be read.
    QVERIFY(tray());
    QCOMPARE(tray()->toolTip(), QStringLiteral("Post-It"));
    QVERIFY(tray()->isVisible());
    for (int k = 1; k <= 3; ++k)
        QVERIFY2(!note(k).isVisible(), "an empty note stays hidden");
    // Note 1 as designed: 1575, 270, 5130 x 2820 twips, text 14.25 points.
    QCOMPARE(note(1).geometry(), QRect(105, 18, 342, 188));
    // The designed size differs from the 15.75 points that DefaultCfg gives, and so does note 1's
    // place: (105, 18) here against (101, 14) after a reset. Note 2's place is the same in both
    // cases.
    QCOMPARE(note(1).textSize(), 14.25f);
    QCOMPARE(note(2).geometry(), QRect(14, 330, 350, 196));
    // No note has a text, so the first one is offered. The main window's entry and the tray's must
    // carry the same caption, hence the second check below.
    QCOMPARE(m_mnuLancer->text(), QStringLiteral("Lancer le premier Post-It"));
    QVERIFY(!m_mnuReduire->isEnabled());
    QCOMPARE(m_desk->trayAction(QStringLiteral("launch"))->text(), QStringLiteral("Lancer le premier Post-It"));
    QCOMPARE(m_platform->messages().size(), std::size_t(0));
}

void PostItDeskTest::hiddenUntilDisplayDate()
{
    // Three cases at once: note 1 is due tomorrow, note 2 has a text and no date, so it shows at
    // once, and note 3 is empty, so it shows neither at the start nor on a click.
    write("Post-It.txt", "\"21/06/2024\",\"demain\"\r\n,\"toujours\"\r\n,\"\"\r\n");
    start();
    QVERIFY(!note(1).isVisible());
    QVERIFY(note(2).isVisible());
    QVERIFY(m_mnuReduire->isEnabled());
    // The first click shows every note that has a text, due or not. The second goes back to the
    // notes due today: note 1 hides again and note 2 stays.
    tray()->simulateClick(TrayClick::Left);
    QVERIFY(note(1).isVisible());
    QVERIFY(note(2).isVisible());
    QVERIFY(!note(3).isVisible());
    tray()->simulateClick(TrayClick::Left);
    QVERIFY(!note(1).isVisible());
    QVERIFY(note(2).isVisible());
    // The next day it shows by itself.
    m_desk.reset();
    m_desk = std::make_unique<PostItDesk>(*m_platform);
    // The day changes after the desk is built and before the notes are loaded, so the date that
    // counts is the one read from loadFirstNote() on. This desk is not attached to a main window,
    // and the notes load all the same.
    m_platform->setToday(QDate(2024, 6, 21));
    m_desk->loadFirstNote();
    QVERIFY(note(1).isVisible());
}

void PostItDeskTest::launchEntriesWithNotesOneAndThreeInUse()
{
    // Note 2 holds two blanks only and counts as free.
    write("Post-It.txt", ",\"un\"\r\n,\"  \"\r\n,\"trois\"\r\n");
    start();
    m_desk->updateMenuEntries();
    // The caption counts the notes in use rather than naming the free one: with notes 1 and 3
    // taken, the next is the third and last, yet the note that opens is number 2.
    const QString third = QStringLiteral("Lancer le troisième et dernier Post-It");
    QCOMPARE(m_mnuLancer->text(), third);
    QCOMPARE(m_desk->trayAction(QStringLiteral("launch"))->text(), third);
    m_mnuLancer->trigger();
    QVERIFY(note(2).isVisible());

    // Gives the last free note a text and commits it, after which both entries must say that the
    // three are used and be greyed.
    note(2).startEditing();
    note(2).TxtTexte->setPlainText(QStringLiteral("deux"));
    note(2).commit();
    tray()->simulateClick(TrayClick::Right);  // brings the entries up to date
    m_desk->trayMenu()->hide();
    for (QAction* entry : {m_mnuLancer, m_desk->trayAction(QStringLiteral("launch"))}) {
        QCOMPARE(entry->text(), QStringLiteral("Les 3 Post_It sont utilisés !"));
        QVERIFY(!entry->isEnabled());
    }
    // While the option reads "Activer", the entries are left alone.
    m_mnuPostit->setText(QString::fromUtf8(PostItDesk::ActivateCaption));
    // A caption the desk would never write with three notes in use: if it is still there after the
    // update, the entry was not touched.
    m_mnuLancer->setText(QStringLiteral("&Lancer"));
    m_desk->updateMenuEntries();
    QCOMPARE(m_mnuLancer->text(), QStringLiteral("&Lancer"));
}

void PostItDeskTest::plusAndMinusWriteTheSizeWithinBounds_data()
{
    QTest::addColumn<QByteArray>("startSize");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("one plus") << QByteArray("15.75") << "+" << QByteArray("16.75");
    QTest::newRow("two plus") << QByteArray("15.75") << "++" << QByteArray("17.75");
    QTest::newRow("minus") << QByteArray("15.75") << "-" << QByteArray("14.75");
    // Each key moves the size by one point, and the result is held between 6 and 72. From 71.5 the
    // first "+" would give 72.5 and is cut to 72, where the next two leave it.
    QTest::newRow("upper bound") << QByteArray("71.5") << "+++" << QByteArray("72");
    // The first "-" goes from 7 to 6, and the other three change nothing.
    QTest::newRow("lower bound") << QByteArray("7") << "----" << QByteArray("6");
}

void PostItDeskTest::plusAndMinusWriteTheSizeWithinBounds()
{
    QFETCH(QByteArray, startSize);
    QFETCH(QString, keys);
    QFETCH(QByteArray, written);
    // mid(5) drops the five characters of "15.75" and keeps the comma after them, so that only
    // note 1's text size differs from the usual settings.
    write("Post-It.cfg", startSize + DefaultCfg.mid(5));
    write("Post-It.txt", ",\"note\"\r\n,\"\"\r\n,\"\"\r\n");
    start();
    // The keys go to the note's window, not to a text box, as when the note is shown and not being
    // edited.
    QTest::keyClicks(&note(1), keys);
    QCoreApplication::processEvents();
    QCOMPARE(cfgFields(read("Post-It.cfg")).at(0), written);
    QCOMPARE(note(1).LblTexte->font().pointSizeF(), written.toDouble());
    // While editing the key is typed as well.
    note(1).startEditing();
    // The caret stands before the text when editing starts, so "a+" lands in front of "note" and
    // the file must hold "a+note".
    QTest::keyClicks(note(1).TxtTexte, QStringLiteral("a+"));
    note(1).commit();
    QVERIFY(read("Post-It.txt").startsWith(",\"a+note\"\r\n"));
}

void PostItDeskTest::movingNoteTwoByItsDateLine()
{
    write("Post-It.cfg", DefaultCfg);
    write("Post-It.txt", ",\"\"\r\n\"01/01/2024\",\"deux\"\r\n,\"\"\r\n");
    start();
    QLabel* date = note(2).LblDate;
    // The start is kept as a point of the screen. The label travels with its note, so a point
    // counted from the label would no longer mean the same place after the first move.
    const QPoint start = date->mapToGlobal(QPoint(5, 5));
    const auto send = [date](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        // The local position is worked out again for each event, from wherever the label then is.
        // A move carries no button of its own, only the buttons held, and the release reports none
        // held, as Qt does for a real mouse.
        QMouseEvent event(type, date->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(date, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(40, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPoint(40, 20), Qt::NoButton);
    const auto fields = cfgFields(read("Post-It.cfg"));
    QCOMPARE(fields.size(), 18);
    // The drag of 40 pixels right and 20 down must be written in twips: the top goes from 4950 to
    // 4950 + 300 = 5250, the left from 210 to 210 + 600 = 810.
    QCOMPARE(fields.at(4), QByteArray::number(4950 + 20 * 15));  // top of note 2
    QCOMPARE(fields.at(7), QByteArray::number(210 + 40 * 15));   // left of note 2
    // Note 1's top and left, to show that moving one note leaves its neighbour's fields as they
    // were.
    QCOMPARE(fields.at(3), QByteArray("210"));
    QCOMPARE(fields.at(6), QByteArray("1515"));
}

void PostItDeskTest::resizingTheActiveNoteRecordsItsSize()
{
    write("Post-It.cfg", DefaultCfg);
    write("Post-It.txt", ",\"un\"\r\n,\"deux\"\r\n,\"\"\r\n");
    start();
    // Before any note was activated, a resize records nothing.
    note(2).resize(300, 150);
    // Equality with the whole file also shows that loading and showing the notes did not rewrite
    // the settings.
    QCOMPARE(read("Post-It.cfg"), DefaultCfg);
    // Sent by hand, since a headless run may have no window manager to activate a window. The desk
    // learns from this event which note is the active one, and from then on the sizes of that note
    // are recorded.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&note(2), &activate);
    QCOMPARE(m_desk->activeNote(), 2);
    note(2).resize(400, 200);
    const auto fields = cfgFields(read("Post-It.cfg"));
    // 200 pixels are written as 3000 twips, and the width of 400 as 6000. Field 9 is note 1's
    // height, which must not follow.
    QCOMPARE(fields.at(10), QByteArray::number(200 * 15));  // height of note 2
    QCOMPARE(fields.at(13), QByteArray::number(400 * 15));  // width of note 2
    QCOMPARE(fields.at(9), QByteArray("2940"));
    // The text area follows the window.
    QCOMPARE(note(2).LblTexte->geometry().right(), 400 - 4 - 1);
}

void PostItDeskTest::alwaysVisibleStaysAfterKeys()
{
    write("Post-It.txt", ",\"\"\r\n,\"\"\r\n,\"trois\"\r\n");
    start();
    QAction* always = note(3).noteMenuAction(QStringLiteral("Toujours visible"));
    QVERIFY(!always->isChecked());
    always->trigger();
    // The choice is written as soon as the entry is triggered, without waiting for a commit, in
    // the last field, which is note 3's.
    QCOMPARE(cfgFields(read("Post-It.cfg")).at(17), QByteArray("-1"));
    QVERIFY(note(3).windowFlags() & Qt::WindowStaysOnTopHint);
    // A key that means nothing to a note at rest must leave the setting as it is, in the file as
    // on the window.
    QTest::keyClicks(&note(3), QStringLiteral("x"));
    QCoreApplication::processEvents();
    QCOMPARE(cfgFields(read("Post-It.cfg")).at(17), QByteArray("-1"));
    always->trigger();
    QCOMPARE(cfgFields(read("Post-It.cfg")).at(17), QByteArray("-2"));
    QVERIFY(!(note(3).windowFlags() & Qt::WindowStaysOnTopHint));
}

void PostItDeskTest::editAndCommit_data()
{
    QTest::addColumn<QString>("typedDate");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // The prompt shown in the date box, an empty box and blanks alike mean no date: nothing before
    // the comma and no message.
    QTest::newRow("placeholder left") << "Date d'affichage" << QByteArray(",\"texte\"\r\n") << QString();
    QTest::newRow("empty") << "" << QByteArray(",\"texte\"\r\n") << QString();
    QTest::newRow("blanks") << "   " << QByteArray(",\"texte\"\r\n") << QString();
    QTest::newRow("valid") << "25/12/2024" << QByteArray("\"25/12/2024\",\"texte\"\r\n") << QString();
    // Well formed, but no such day exists. It is treated like a word: the practitioner is told,
    // the date is dropped and the text is saved all the same.
    QTest::newRow("31 February") << "31/02/2006" << QByteArray(",\"texte\"\r\n")
                                 << QStringLiteral("Format de date non valide");
    QTest::newRow("words") << "lundi" << QByteArray(",\"texte\"\r\n") << QStringLiteral("Format de date non valide");
}

void PostItDeskTest::editAndCommit()
{
    QFETCH(QString, typedDate);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    start();
    m_desk->launch();
    PostItWindow& n = note(1);
    QVERIFY(n.isVisible());
    // A double click on the text label is what opens the note for editing. The white background
    // checked below, and its return to PostItWindow::Background after the commit, show which state
    // the note is in.
    QTest::mouseDClick(n.LblTexte, Qt::LeftButton);
    QVERIFY(n.isEditing());
    QVERIFY(n.TxtTexte->isVisibleTo(&n));
    QCOMPARE(n.TxtDate->text(), QStringLiteral("Date d'affichage"));
    QCOMPARE(n.palette().color(QPalette::Window), QColor(Qt::white));
    n.TxtDate->setText(typedDate);
    QTest::keyClick(n.TxtDate, Qt::Key_Return);
    n.TxtTexte->setPlainText(QStringLiteral("texte"));
    // Shift+Space commits and ends the editing.
    QTest::keyClick(&n, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(!n.isEditing());
    QCOMPARE(n.palette().color(QPalette::Window), PostItWindow::Background);
    QCOMPARE(read("Post-It.txt"), line + ",\"\"\r\n,\"\"\r\n");
    if (message.isEmpty()) {
        QCOMPARE(m_platform->messages().size(), std::size_t(0));
    } else {
        // Exactly one message, although the date box was left with Enter before the note was
        // committed: a wrong date must not be reported at both steps.
        QCOMPARE(m_platform->messages().size(), std::size_t(1));
        QCOMPARE(m_platform->messages().front().prompt, message);
        QCOMPARE(m_platform->messages().front().icon, tess::MessageIcon::Information);
    }
}

// While editing, each box lies where its label was, under the grip that
// resizes the note, and Enter in the date goes on to the text.
void PostItDeskTest::editBoxesInPlaceOfTheLabels()
{
    write("Post-It.txt", "\"01/01/2024\",\"un\"\r\n,\"\"\r\n,\"\"\r\n");
    start();
    PostItWindow& n = note(1);
    QVERIFY(n.isVisible());
    // Taken before the editing starts, because the labels are what the boxes are measured against.
    const QRect date = n.LblDate->geometry(), texte = n.LblTexte->geometry();
    n.startEditing();
    QCOMPARE(n.TxtTexte->geometry(), texte);
    // Only the corner is compared for the date, as the box may differ from its label in size. The
    // text box must match its label entirely.
    QCOMPARE(n.TxtDate->geometry().topLeft(), date.topLeft());
    QCOMPARE(n.TxtTexte->font(), n.LblTexte->font());
    QCOMPARE(n.TxtDate->text(), QStringLiteral("01/01/2024"));
    QCOMPARE(n.TxtTexte->toPlainText(), QStringLiteral("un"));
    auto* grip = n.findChild<QSizeGrip*>();
    QVERIFY(grip);
    // childAt() gives the topmost child at a point, so this fails if the text box covers the grip,
    // and the note could then no longer be resized while it is edited.
    QCOMPARE(n.childAt(grip->geometry().center()), grip);
    // The viewport is the child that covers a text edit's inside, so it is what childAt() finds
    // there, not the edit itself.
    QCOMPARE(n.childAt(texte.center()), n.TxtTexte->viewport());
    QTest::keyClick(n.TxtDate, Qt::Key_Return);
    // Without a window manager no window may hold the focus, and hasFocus() is then false whatever
    // the note did. The check counts only when some window has the focus.
    QVERIFY(n.TxtTexte->hasFocus() || !QGuiApplication::focusWindow());
}

// A note only looked at, then reduced, writes back what it read, even a
// date that no longer reads and a text on several lines.
void PostItDeskTest::lookedAtThenReducedKeepsTheFile_data()
{
    QTest::addColumn<QByteArray>("texts");
    QTest::newRow("date that no longer reads") << QByteArray("\"le 3 mai\",\"x\"\r\n,\"\"\r\n,\"\"\r\n");
    // The text holds an empty line and doubled quotes: line ends and quotes inside a text must not
    // be taken for the end of the record.
    QTest::newRow("text on three lines") << QByteArray("\"02/03/2024\",\"a\r\n\r\nb \"\"c\"\"\"\r\n,\"\"\r\n,\"\"\r\n");
}

void PostItDeskTest::lookedAtThenReducedKeepsTheFile()
{
    QFETCH(QByteArray, texts);
    write("Post-It.txt", texts);
    start();
    QVERIFY(note(1).isVisible());
    QTest::keyClick(&note(1), Qt::Key_Down);  // reduces the notes: each commits
    QVERIFY(!note(1).isVisible());
    QCOMPARE(read("Post-It.txt"), texts);
    // The second pass goes through the edit boxes, where line ends are plain LF and quotes are
    // single. The commit must turn both back into the file's form, and put back "le 3 mai" as it
    // was read.
    note(1).startEditing();
    note(1).commit();
    QCOMPARE(read("Post-It.txt"), texts);
}

void PostItDeskTest::doubleQuotesSurviveSaveAndLoad()
{
    start();
    m_desk->launch();
    note(1).startEditing();
    note(1).TxtTexte->setPlainText(QStringLiteral("Vaccin \"Influvac\"\nà commander"));
    note(1).commit();
    // In the file each quote of the text is doubled, LF becomes CR LF, and "à" is the single byte
    // E0 of Windows-1252.
    QCOMPARE(read("Post-It.txt"), QByteArray(",\"Vaccin \"\"Influvac\"\"\r\n\xE0 commander\"\r\n,\"\"\r\n,\"\"\r\n"));
    m_desk.reset();
    // A new desk has nothing in memory from the first one, so the text it shows can only come from
    // the file. Note 2 must still be empty: a badly closed quote would shift the records.
    m_desk = std::make_unique<PostItDesk>(*m_platform);
    m_desk->loadFirstNote();
    QCOMPARE(note(1).LblTexte->text(), QStringLiteral("Vaccin \"Influvac\"\nà commander"));
    QCOMPARE(note(2).LblTexte->text(), QString());
}

void PostItDeskTest::charactersTheFileCannotHold()
{
    start();
    m_desk->launch();
    note(1).startEditing();
    // Beta and the tick are not in Windows-1252 and each becomes "?", whereas "œ" is there, as
    // byte 9C. Two characters are lost but one message is given, and the note shows what was
    // really saved.
    note(1).TxtTexte->setPlainText(QStringLiteral("β-bloquant ✓ œdème"));
    note(1).commit();
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QCOMPARE(note(1).LblTexte->text(), QStringLiteral("?-bloquant ? œdème"));
    // The literal is cut after \x9C because a hexadecimal escape takes in every hex digit that
    // follows, and the "d" of "œdème" is one.
    QVERIFY(read("Post-It.txt").startsWith(",\"?-bloquant ? \x9C" "d\xE8me\"\r\n"));
}

void PostItDeskTest::shiftDeleteThenReduce()
{
    write("Post-It.txt", "\"01/01/2024\",\"un\"\r\n,\"\"\r\n,\"\"\r\n");
    start();
    QVERIFY(note(1).isVisible());
    // Answers are queued beforehand, since the question is asked and answered inside the call that
    // follows.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    QTest::keyClick(&note(1), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Effacer ce Post It ?"));
    QCOMPARE(note(1).LblTexte->text(), QString());
    // The record follows at the next commit only.
    QVERIFY(read("Post-It.txt").startsWith("\"01/01/2024\",\"un\""));
    // The commit that comes with reducing the notes writes the emptied text and also drops the
    // date, so all three records end up empty.
    QTest::keyClick(&note(1), Qt::Key_Down);  // reduces the notes
    QVERIFY(!note(1).isVisible());
    QCOMPARE(read("Post-It.txt"), EmptyTexts);
}

void PostItDeskTest::eraseFromTray()
{
    write("Post-It.txt", "\"01/01/2024\",\"un\"\r\n,\"deux\"\r\n\"01/01/2030\",\"trois\"\r\n");
    start();
    // Shows note 3 as well, due only in 2030, so that erasing has three notes on the screen to
    // hide.
    tray()->simulateClick(TrayClick::Left);
    // First the refusal, which must leave the notes in place, then the same entry with a "Yes".
    m_platform->queueMessageAnswer(MessageAnswer::No);
    m_desk->trayAction(QStringLiteral("Effacer Post-It"))->trigger();
    QVERIFY(note(1).isVisible());
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_desk->trayAction(QStringLiteral("Effacer Post-It"))->trigger();
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Effacer les Post-It ?"));
    // Erasing from the tray writes the file at once, unlike Shift+Delete in a note, which waits
    // for the next commit.
    QCOMPARE(read("Post-It.txt"), EmptyTexts);
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!note(k).isVisible());
    // With no note left the tray click starts again from its first state, and there is nothing
    // left to reduce.
    QVERIFY(!m_desk->trayToggle());
    QVERIFY(!m_mnuReduire->isEnabled());
}

void PostItDeskTest::noteMenuErase()
{
    write("Post-It.txt", ",\"un\"\r\n,\"deux\"\r\n,\"\"\r\n");
    start();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    note(2).noteMenuAction(QStringLiteral("Effacer"))->trigger();
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Effacer le Post-It ?"));
    QVERIFY(!note(2).isVisible());
    QVERIFY(note(1).isVisible());
    // Only note 2's record is emptied, and it is written without a commit. The question also
    // differs from that of Shift+Delete and of the tray.
    QCOMPARE(read("Post-It.txt"), QByteArray(",\"un\"\r\n,\"\"\r\n,\"\"\r\n"));
}

void PostItDeskTest::resetWithAHiddenNote()
{
    write("Post-It.txt", ",\"un\"\r\n\"01/01/2030\",\"deux\"\r\n,\"trois\"\r\n");
    // Every place and size differs from the defaults, and notes 1 and 3 have text sizes of their
    // own, so the file shows exactly what the reset changes.
    write("Post-It.cfg", "20,15.75,12,1500,1500,1500,3000,3000,3000,3000,3000,3000,6000,6000,6000,-2,-2,-1\r\n");
    start();
    QVERIFY(!note(2).isVisible());
    m_desk->trayAction(QStringLiteral("Réinitialiser taille et position"))->trigger();
    // The default places in pixels: 1515 / 15 = 101 and 210 / 15 = 14 for note 1, 8115 / 15 = 541
    // and 3990 / 15 = 266 for note 3.
    QCOMPARE(note(1).geometry(), QRect(101, 14, 350, 196));
    QCOMPARE(note(3).geometry(), QRect(541, 266, 350, 196));
    QVERIFY(note(1).isVisible());
    QVERIFY(!note(2).isVisible());
    // Fields 3 to 14 are back to the defaults. The text sizes 20 and 12 and note 3's "Toujours
    // visible" stay as the practitioner set them.
    QCOMPARE(read("Post-It.cfg"),
             QByteArray("20,15.75,12,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-1\r\n"));
    QCOMPARE(m_desk->activeNote(), 1);
    // The hidden note was reset without being shown. Once shown it must appear at its default
    // place, not at the one read from the file.
    m_desk->showNotes();
    QVERIFY(note(2).isVisible());
    QCOMPARE(note(2).geometry(), QRect(14, 330, 350, 196));
}

void PostItDeskTest::altF4CommitsAndKeepsTheNote()
{
    start();
    m_desk->launch();
    note(1).startEditing();
    note(1).TxtTexte->setPlainText(QStringLiteral("en cours"));
    // close() below goes through the native window, which exists only once the note has been
    // shown.
    QVERIFY(note(1).windowHandle());
    note(1).windowHandle()->close();  // as the desktop does for Alt+F4
    QCoreApplication::processEvents();
    QVERIFY(!note(1).isVisible());
    QVERIFY(!note(1).isEditing());
    QVERIFY(read("Post-It.txt").startsWith(",\"en cours\"\r\n"));
    // Still there: the tray shows it again.
    tray()->simulateClick(TrayClick::Left);
    QVERIFY(note(1).isVisible());
    QCOMPARE(note(1).LblTexte->text(), QStringLiteral("en cours"));
}

void PostItDeskTest::endOfSessionKeepsTheEdit()
{
    start();
    m_desk->launch();
    note(1).startEditing();
    note(1).TxtDate->setText(QStringLiteral("vendredi"));
    note(1).TxtTexte->setPlainText(QStringLiteral("tapé avant la déconnexion"));
    m_desk->commitEdits();
    // A wrong date is normally reported and dropped. Here a message would hold up the log-out, so
    // the date is saved as typed, "vendredi" included, and nothing the practitioner wrote is lost.
    QCOMPARE(m_platform->messages().size(), std::size_t(0));  // nothing may wait at log-out
    QCOMPARE(read("Post-It.txt"),
             QByteArray("\"vendredi\",\"tap\xE9 avant la d\xE9" "connexion\"\r\n,\"\"\r\n,\"\"\r\n"));
}

void PostItDeskTest::deactivationCommitsAndRemovesEverything()
{
    start();
    m_desk->launch();
    // Editing is left open on purpose: it is the deactivation that must commit it before the
    // windows go.
    note(2).startEditing();
    note(2).TxtTexte->setPlainText(QStringLiteral("pas perdu"));
    m_platform->queueMessageAnswer(MessageAnswer::No);
    m_desk->trayAction(QStringLiteral("Désactiver Post It"))->trigger();
    QCOMPARE(m_shellSaves, 1);  // ORV.cfg rewritten whatever the answer
    QVERIFY(m_desk->isLoaded());
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    // The main window's entry asks the same question as the tray's. The first answer was "No",
    // given from the tray, and this "Yes" comes from the menu, so both ways in are tried.
    m_mnuPostit->trigger();
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Désactiver Post-It ?"));
    QCOMPARE(m_shellSaves, 2);
    QVERIFY(!m_notesActive);
    QVERIFY(!m_desk->isLoaded());
    // Asked of the desk directly, because note(1) would dereference the null pointer that is
    // expected here.
    QVERIFY(!m_desk->note(0));
    // The icon may be gone from the list or still there but hidden. Both count as removed.
    QVERIFY(m_platform->trayIcons().empty() || !tray()->isVisible());
    QCOMPARE(m_mnuPostit->text(), QString::fromUtf8(PostItDesk::ActivateCaption));
    QCOMPARE(m_mnuLancer->text(), QStringLiteral("Lancer les Post It"));
    QVERIFY(!m_mnuLancer->isEnabled());
    QVERIFY(read("Post-It.txt").contains("pas perdu"));

    // Activated again: the message, then the notes as they were.
    m_mnuPostit->trigger();
    QVERIFY(m_platform->messages().back().prompt.startsWith(
        QStringLiteral("En activant cette fonction, vous allez voir apparaitre dans la barre de tâches\nla petite")));
    QVERIFY(m_notesActive);
    QCOMPARE(m_shellSaves, 3);
    QVERIFY(tray()->isVisible());
    QCOMPARE(note(2).LblTexte->text(), QStringLiteral("pas perdu"));
    QVERIFY(note(2).isVisible());
    QCOMPARE(m_mnuPostit->text(), QString::fromUtf8(PostItDesk::DeactivateCaption));
}

void PostItDeskTest::quitFromTray()
{
    start();
    m_desk->launch();
    note(1).startEditing();
    note(1).TxtTexte->setPlainText(QStringLiteral("au revoir"));
    // The open edit must be saved before the program is told to end, and the request must come
    // once. The callback only counts, so the file can be read afterwards.
    m_desk->trayAction(QStringLiteral("Quitter Orvane"))->trigger();
    QCOMPARE(m_programEnded, 1);
    QVERIFY(!tray()->isVisible());
    QVERIFY(read("Post-It.txt").startsWith(",\"au revoir\""));
}

void PostItDeskTest::withoutTrayToldOnceAndReachable()
{
    // Must come before start(), where the icon would be made and where the practitioner is told.
    m_platform->setTrayAvailable(false);
    write("Post-It.txt", ",\"\"\r\n\"01/01/2030\",\"plus tard\"\r\n,\"\"\r\n");
    start();
    QCOMPARE(m_platform->messages().size(), std::size_t(1));
    QVERIFY(m_platform->messages().front().prompt.contains(QStringLiteral("zone de notification")));
    bool hasReset = false;
    // Without an icon there is no tray menu, so its reset entry has to appear in the main window's
    // menu. text() returns a copy: taking out the "&" for the comparison leaves the entry itself
    // unchanged.
    for (QAction* action : m_mnuPT->actions())
        hasReset = hasReset || action->text().remove(QLatin1Char('&')) == QStringLiteral("Réinitialiser taille et position");
    QVERIFY(hasReset);
    // The hidden note is reached from the main window's entries.
    QVERIFY(!note(2).isVisible());
    m_desk->showNotes();
    QVERIFY(note(2).isVisible());
    // Deactivated and activated again: told once only.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_desk->deactivate();
    m_desk->activate();
    int told = 0;
    for (const auto& message : m_platform->messages())
        told += message.prompt.contains(QStringLiteral("zone de notification"));
    QCOMPARE(told, 1);
}

void PostItDeskTest::oddFilesByHand_data()
{
    QTest::addColumn<QByteArray>("texts");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<bool>("shown1");
    // The quotes inside the text are not doubled, and there is one record instead of three. The
    // text must be read with its quotes, and the notes without a record are empty.
    QTest::newRow("old quotes") << QByteArray(",\"dit \"oui\" hier\"\r\n") << DefaultCfg
                                << "dit \"oui\" hier" << true;
    // A date that cannot be read must not hide the note, or its text would never come up.
    QTest::newRow("date no longer reads") << QByteArray("\"le 3 mai\",\"x\"\r\n") << DefaultCfg << "x" << true;
    // A far date with no text, and settings that stop at the second field, which is not a number.
    // The note is empty, so it stays hidden.
    QTest::newRow("missing fields") << QByteArray("\"01/01/2999\"") << QByteArray("30,abc") << "" << false;
    QTest::newRow("garbage") << QByteArray("\"\"\"\",,,\r\n\r\n\"") << QByteArray(",,,,,,,,,,,,,,,,,,,,,\r\n")
                             << "" << false;
    // Places far off any screen, with heights and widths that are zero or negative. The note must
    // still open with a size above zero.
    QTest::newRow("huge place") << QByteArray(",\"loin\"") << QByteArray("15.75,15.75,15.75,32767,0,0,32767,0,0,-5,0,0,-7,0,0,5,0,0")
                                << "loin" << true;
}

void PostItDeskTest::oddFilesByHand()
{
    QFETCH(QByteArray, texts);
    QFETCH(QByteArray, cfg);
    QFETCH(QString, text1);
    QFETCH(bool, shown1);
    write("Post-It.txt", texts);
    write("Post-It.cfg", cfg);
    start();
    QCOMPARE(note(1).LblTexte->text(), text1);
    QCOMPARE(note(1).isVisible(), shown1);
    QVERIFY(note(1).width() > 0 && note(1).height() > 0);
    // The notes keep working: reset, show, commit.
    m_desk->resetPlaces();
    m_desk->showNotes();
    note(1).startEditing();
    note(1).commit();
    QCOMPARE(cfgFields(read("Post-It.cfg")).size(), 18);
}

// Post-It.txt or Post-It.cfg there but not read whole: one message at the
// start, the notes work, and neither file is ever replaced.
void PostItDeskTest::filesNotReadWholeAreToldAndKept_data()
{
    QTest::addColumn<QStringList>("unreadable");  // made mode 0200
    QTest::addColumn<QString>("other");           // "pipe", "tooLarge" or nothing
    QTest::newRow("texts unreadable") << QStringList{"Post-It.txt"} << QString();
    QTest::newRow("settings unreadable") << QStringList{"Post-It.cfg"} << QString();
    QTest::newRow("both unreadable, one message") << QStringList{"Post-It.txt", "Post-It.cfg"} << QString();
    QTest::newRow("texts a named pipe") << QStringList{} << "pipe";
    QTest::newRow("texts longer than read") << QStringList{} << "tooLarge";
}

void PostItDeskTest::filesNotReadWholeAreToldAndKept()
{
    QFETCH(QStringList, unreadable);
    QFETCH(QString, other);
    const QByteArray texts = ",\"un\"\r\n,\"deux\"\r\n,\"trois\"\r\n";
    // Starts with 20 in place of 15.75, mid(6) dropping that number and its comma, so that the
    // file differs from the default settings and a silent replacement would show.
    const QByteArray cfg = "20," + DefaultCfg.mid(6);
    write("Post-It.txt", texts);
    write("Post-It.cfg", cfg);
    QStringList named = unreadable;
    // Root can read a file whatever its mode, so the rows with unreadable files would prove
    // nothing when run as root.
    if (!unreadable.isEmpty())
        QVERIFY2(!tess::test::runningAsRoot(), tess::test::RootMessage);
    // Leaves the file writable but not readable: the notes could replace it, and must hold back
    // because they could not read it.
    for (const QString& name : unreadable)
        QVERIFY(QFile::setPermissions(m_dir->filePath(name), QFileDevice::WriteOwner));
    QByteArray longTexts;
    if (other == "pipe") {
        QFile::remove(m_dir->filePath("Post-It.txt"));
        // Nobody writes to this pipe, so a reader that opened it in the ordinary way would wait
        // for ever and the test would never end.
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir->filePath("Post-It.txt")).constData(), 0600), 0);
        named << "Post-It.txt";
    } else if (other == "tooLarge") {
        // The three notes, then more than the reader takes.
        longTexts = texts + QByteArray(int(tess::postit::PostItFiles::ReadLimit), 'z');
        write("Post-It.txt", longTexts);
        named << "Post-It.txt";
    }
    start();
    // One message per file held, saying what is saved and what is not: with
    // one file held, the other is saved as usual.
    QCOMPARE(m_platform->messages().size(), std::size_t(named.size()));
    const bool both = named.size() == 2;
    for (std::size_t i = 0; i < m_platform->messages().size(); ++i) {
        const QString told = m_platform->messages()[i].prompt;
        // The texts' message comes before the settings' one when both files are held. When only
        // Post-It.cfg is held, its message is the first.
        const QString name = named.contains("Post-It.txt") ? QStringList{"Post-It.txt", "Post-It.cfg"}.value(int(i))
                                                           : QStringLiteral("Post-It.cfg");
        QCOMPARE(m_platform->messages()[i].icon, tess::MessageIcon::Warning);
        QVERIFY2(told.startsWith(QStringLiteral("Le fichier %1 des Post-It existe mais n'a pas pu être lu en entier")
                                     .arg(name)),
                 qPrintable(told));
        // From here to the end of the loop this hides the file contents of the same name declared
        // above.
        const bool texts = name == "Post-It.txt";
        QVERIFY2(told.contains(texts ? QStringLiteral("les textes et les dates d'affichage des Post-It ne seront pas "
                                                      "enregistrés.")
                                     : QStringLiteral("la taille, la position, la taille du texte et le réglage « "
                                                      "Toujours visible » des Post-It ne seront pas enregistrés.")),
                 qPrintable(told));
        // The other file is said to be saved as usual only if it is not held itself, so this
        // sentence is missing when both are.
        QCOMPARE(told.contains(QStringLiteral("seront enregistrés normalement dans %1")
                                   .arg(texts ? "Post-It.cfg" : "Post-It.txt")),
                 !both);
    }

    // Typing, resizing and erasing still work on screen; nothing reaches
    // the files held, and nothing more is said.
    m_desk->launch();
    note(1).showNote();
    // The "+" and the reset below would change Post-It.cfg, the commit and the erasing
    // Post-It.txt: each file has its occasion to be written, held or not.
    QTest::keyClicks(&note(1), QStringLiteral("+"));
    note(1).startEditing();
    note(1).TxtTexte->setPlainText(QStringLiteral("tout remplacé"));
    note(1).commit();
    m_desk->resetPlaces();
    // Erasing asks its question even here, which is the one message more that is counted below.
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    m_desk->eraseAll(false);
    // The question of "Effacer", and nothing about the day's copy: it holds
    // the file that was written, and names the one held as not copied.
    QCOMPARE(m_platform->messages().size(), std::size_t(named.size() + 1));
    for (const auto& message : m_platform->messages())
        QVERIFY2(!message.prompt.startsWith(QStringLiteral("La copie de sauvegarde du jour")), qPrintable(message.prompt));
    if (both) {
        QVERIFY(!QFile::exists(m_dir->filePath("Sauvegardes")));  // nothing was written
    } else {
        // The file that is not held, hiding the test's column of the same name until the end of
        // this block.
        const QString other = named.contains("Post-It.txt") ? "Post-It.cfg" : "Post-It.txt";
        // The copy holds the file as it was before the first change of the day, not what the notes
        // have written since.
        QCOMPARE(read("Sauvegardes/2024-06-20/" + other), other == "Post-It.txt" ? texts : cfg);
        // The held file is not copied. An entry with the suffix ".non-copie" stands in the folder
        // in its place, so that its absence does not go unnoticed.
        QVERIFY(!QFile::exists(m_dir->filePath("Sauvegardes/2024-06-20/" + named.value(0))));
        QVERIFY(QFile::exists(m_dir->filePath("Sauvegardes/2024-06-20/" + named.value(0) + ".non-copie")));
    }
    // The rights are given back first, or read() would return "<absent>" for a file that is in
    // fact intact.
    for (const QString& name : unreadable)
        QVERIFY(QFile::setPermissions(m_dir->filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (named.contains("Post-It.txt")) {
        // The pipe is checked by its type only: read() would wait on it for a writer.
        struct stat info {};
        if (other == "pipe")
            QVERIFY(::stat(QFile::encodeName(m_dir->filePath("Post-It.txt")).constData(), &info) == 0 &&
                    S_ISFIFO(info.st_mode));
        else
            QCOMPARE(read("Post-It.txt"), other == "tooLarge" ? longTexts : texts);
    } else {
        // This file was not held, so the erasing has reached it and its three records are empty.
        QCOMPARE(read("Post-It.txt"), EmptyTexts);
    }
    if (named.contains("Post-It.cfg"))
        QCOMPARE(read("Post-It.cfg"), cfg);
    else
        QVERIFY(read("Post-It.cfg") != cfg);
}

// A note's text stops at MaxTextLength where it is typed or pasted, so that
// Post-It.txt always reads back whole with its three notes. A longer text
// that the file already holds is shown and kept whole.
void PostItDeskTest::textBoundWhereItIsTyped_data()
{
    QTest::addColumn<int>("inFile");  // length of note 1's text in the file
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("kept");
    const int bound = tess::postit::MaxTextLength;
    // The paste is cut at the bound, not refused as a whole: the first characters are kept.
    QTest::newRow("paste beyond the bound") << 0 << bound + 1000 << bound;
    // 10 characters are there and bound - 10 are pasted, which just fits: nothing may be cut.
    QTest::newRow("paste up to the bound") << 10 << bound - 10 << bound;
    // Already 10 over the bound when read. Nothing is cut from it, but the 5 pasted characters are
    // refused.
    QTest::newRow("longer in the file, does not grow") << bound + 10 << 5 << bound + 10;
}

void PostItDeskTest::textBoundWhereItIsTyped()
{
    QFETCH(int, inFile);
    QFETCH(int, pasted);
    QFETCH(int, kept);
    write("Post-It.txt", ",\"" + QByteArray(inFile, 'a') + "\"\r\n,\"deux\"\r\n,\"trois\"\r\n");
    start();
    // In the first row the note is empty, so it would otherwise stay hidden.
    note(1).showNote();
    note(1).startEditing();
    QCOMPARE(note(1).TxtTexte->toPlainText().size(), inFile);
    note(1).TxtTexte->moveCursor(QTextCursor::End);
    note(1).TxtTexte->insertPlainText(QString(pasted, 'b'));
    QCOMPARE(note(1).TxtTexte->toPlainText().size(), kept);
    // At or beyond the bound, typed characters must be refused like pasted ones, while Backspace
    // just after must still work.
    QTest::keyClicks(note(1).TxtTexte, QStringLiteral("cd"));
    QCoreApplication::processEvents();
    QCOMPARE(note(1).TxtTexte->toPlainText().size(), kept);
    QTest::keyClick(note(1).TxtTexte, Qt::Key_Backspace);
    QCOMPARE(note(1).TxtTexte->toPlainText().size(), kept - 1);
    note(1).commit();

    m_desk = std::make_unique<PostItDesk>(*m_platform);
    m_desk->loadFirstNote();
    // No message since init(), so the file was read whole, even with a text longer than the bound.
    // Notes 2 and 3 come after that text and must still be found.
    QCOMPARE(m_platform->messages().size(), std::size_t(0));
    QCOMPARE(note(1).LblTexte->text().size(), kept - 1);
    QCOMPARE(note(2).LblTexte->text(), QStringLiteral("deux"));
    QCOMPARE(note(3).LblTexte->text(), QStringLiteral("trois"));
}

// A non-breaking space (0xA0) is a character of Windows-1252: a note only
// looked at is not rewritten, an edited one keeps it.
void PostItDeskTest::nonBreakingSpacesKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("firstLine");
    // A0 is the non-breaking space and 80 the euro sign in Windows-1252. The text also runs over
    // two lines, so that line ends are tried at the same time.
    QTest::newRow("looked at, then reduced") << QString() << QByteArray(",\"visite\xA0!\r\n26,50\xA0\x80\"\r\n");
    QTest::newRow("edited") << " ok" << QByteArray(",\"visite\xA0!\r\n26,50\xA0\x80 ok\"\r\n");
}

void PostItDeskTest::nonBreakingSpacesKept()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, firstLine);
    // Note 2 is never edited, and it too holds a non-breaking space and an accent: its record must
    // come through each commit unchanged.
    const QByteArray rest = "\"01/01/2024\",\"r\xE9sultats\xA0?\"\r\n,\"\"\r\n";
    write("Post-It.txt", ",\"visite\xA0!\r\n26,50\xA0\x80\"\r\n" + rest);
    start();
    QCOMPARE(note(1).LblTexte->text(), QStringLiteral("visite\u00A0!\n26,50\u00A0€"));
    if (!typed.isEmpty()) {
        note(1).startEditing();
        note(1).TxtTexte->moveCursor(QTextCursor::End);
        // QTextDocument's plain text turns U+00A0 into an ordinary space, so a commit that took
        // its text from there would lose the spaces, even those the practitioner did not touch.
        QTest::keyClicks(note(1).TxtTexte, typed);
        note(1).commit();
    }
    QTest::keyClick(&note(1), Qt::Key_Down);  // reduces the notes: each commits
    QVERIFY(!note(1).isVisible());
    QCOMPARE(read("Post-It.txt"), firstLine + rest);
}

// Each way of erasing takes the display dates with the texts.
void PostItDeskTest::eraseClearsTextsAndDates_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("after");
    // The note's own menu empties record 2 alone: the dates and texts of notes 1 and 3 stay,
    // whereas the other two ways empty the three records.
    QTest::newRow("note menu") << "noteMenu" << QByteArray("\"01/01/2024\",\"un\"\r\n,\"\"\r\n\"01/01/2030\",\"trois\"\r\n");
    QTest::newRow("tray") << "tray" << EmptyTexts;
    QTest::newRow("main menu") << "mainMenu" << EmptyTexts;
}

void PostItDeskTest::eraseClearsTextsAndDates()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, after);
    write("Post-It.txt", "\"01/01/2024\",\"un\"\r\n\"02/01/2024\",\"deux\"\r\n\"01/01/2030\",\"trois\"\r\n");
    start();
    m_platform->queueMessageAnswer(MessageAnswer::Yes);
    // The main window's entry is looked up by its caption, "&" included, as init() keeps no
    // pointer to it. If the caption changes there, it must change here, or nothing is triggered.
    if (how == "noteMenu")
        note(2).noteMenuAction(QStringLiteral("Effacer"))->trigger();
    else if (how == "tray")
        m_desk->trayAction(QStringLiteral("Effacer Post-It"))->trigger();
    else
        for (QAction* action : m_mnuPT->actions())
            if (action->text() == QStringLiteral("&Effacer les Post-It"))
                action->trigger();
    QCOMPARE(read("Post-It.txt"), after);
    QVERIFY(!note(2).isVisible());
    QCOMPARE(note(2).LblDate->text(), QString());
    // record() counts from 0, so this is note 2. The date and text must be gone from memory too,
    // or the next commit would write them back.
    QVERIFY(!m_desk->record(1).date.has_value());
    QVERIFY(m_desk->record(1).text.empty());
}

void PostItDeskTest::aboutBoxClosesOnClick()
{
    start();
    m_desk->trayAction(QStringLiteral("A propos"))->trigger();
    QVERIFY(m_desk->trayMenu()->defaultAction() == m_desk->trayAction(QStringLiteral("A propos")));
    tess::postit::FrmAP* about = m_desk->aboutBox();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->Label1->text(), QStringLiteral("POST-IT "));
    QCOMPARE(about->size(), QSize(312, 186));
    // Becomes null when the box is destroyed, which tells a box that is deleted from one that is
    // only hidden.
    QPointer<tess::postit::FrmAP> watch(about);
    QTest::mousePress(about->Label1, Qt::LeftButton);
    // A deferred deletion normally waits for the event loop, which does not run here, so it is
    // carried out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    m_desk->trayAction(QStringLiteral("Aide de Post It"))->trigger();
    QCOMPARE(m_platform->helpShown().back().book, QStringLiteral("Aide_Post-It"));
}

void PostItDeskTest::imgPtMessages()
{
    start();
    // With no text in any note there is nothing to show, and the practitioner is told so.
    m_desk->ImgPT_Click(true);
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Aucun Post-It n'est utilisé !"));
    write("Post-It.txt", ",\"1\"\r\n,\"2\"\r\n,\"3\"\r\n");
    // The first desk has already read its files, so a new one is needed to take in the three texts
    // just written.
    m_desk.reset();
    m_desk = std::make_unique<PostItDesk>(*m_platform);
    // Only two entries are given this time, the rest of the link staying at its defaults: the desk
    // must manage without them.
    tess::postit::MainWindowLink link;
    link.mnuPostit = m_mnuPostit;
    link.mnuLancer = m_mnuLancer;
    m_desk->attach(link);
    m_desk->loadFirstNote();
    m_desk->ImgPT_Click(false);
    QCOMPARE(m_platform->messages().back().prompt, QStringLiteral("Les 3 Post-It sont utilisés !"));
    // updateMenuEntries() is not called in this part of the test, so the entry must have been
    // greyed by the loading or by the click.
    QVERIFY(!m_mnuLancer->isEnabled());
}

// Makes the QApplication that the widgets need, then runs the slots. As the Q_OBJECT class is
// declared in a .cpp, its moc output has to be included below or the program would not link.
QTEST_MAIN(PostItDeskTest)
#include "postitdesk_test.moc"
