/*
 * Drives the real Qt platform layer: message and input boxes, help, clipboard, documents,
 * programs, autostart entries and launchers. One platform object, made before the tests, serves
 * them all, with HOME and the configuration folder redirected to a temporary folder. Calls that
 * open a modal box block until it is answered, so a test first arms whenModalShows, then makes the
 * call, and checks afterwards what the callback noted.
 */
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>

#include "platform/frenchtranslation.h"
#include "platform/helpviewer.h"
#include "platform/qtplatform.h"

using tess::MessageAnswer;
using tess::MessageButtons;
using tess::MessageIcon;
using tess::QtPlatform;

// Makes the enums known to Qt's meta-type system, through which addColumn, newRow and QFETCH pass
// the cells of a table.
Q_DECLARE_METATYPE(tess::MessageButtons)
Q_DECLARE_METATYPE(tess::MessageAnswer)

namespace {

// Plays the user of the next modal window: as soon as it shows, `act`
// reads and answers it.
void whenModalShows(std::function<void(QWidget*)> act)
{
    // Arm this before the blocking call: the timer fires inside the box's own event loop. The
    // caller is still waiting in that call when `act` runs, so `act` may capture the caller's
    // locals by reference.
    auto* timer = new QTimer;
    // Shared through a pointer because the lambda is not mutable and could not change a counter
    // captured by value.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before `act` runs, so that one call answers one box only. deleteLater is
            // used because the timer is still emitting its signal here.
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (++*tries > 500) {
            // Gives up at the 501st tick without a visible modal window, about five seconds at 10
            // ms a tick, so that a leftover timer does not answer a much later box.
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Sorted, because the order of buttons in a dialog depends on the desktop style. Expected lists
// must therefore be in sorted order too, such as "Annuler", "Non", "Oui".
QStringList buttonTexts(QWidget* dialog)
{
    QStringList texts;
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            texts << button->text().remove('&');
    }
    texts.sort();
    return texts;
}

void clickButton(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&') == text) {
            button->click();
            // Leaves the loop at once, since the click may have closed the dialog that owns these
            // buttons.
            return;
        }
    }
    QFAIL(qPrintable("pas de bouton " + text));
}

void writeFile(const QString& path, const QByteArray& contents)
{
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Looks among all top-level windows, hidden ones included, as the tests hold no pointer to the
// viewer. The cast gives null for other kinds of window.
tess::HelpViewer* helpViewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<tess::HelpViewer*>(widget))
            return viewer;
    }
    return nullptr;
}

}  // namespace

// Stands in for the desktop: the file URLs the platform asks it to open.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by Qt through its name: it must stay a slot called "open" taking one URL, to match
    // the string given to setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Every file the platform writes for the user lands in the test's folder.
        qputenv("HOME", m_home.path().toUtf8());
        // The autostart test looks for its entry under this folder, in config/autostart.
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        // The book has a contents page and topic 13 only. The tests for missing help count on
        // there being no 18.html and no folder for "Aide_Post-It".
        writeFile(m_home.filePath("prog/Aide_Orvane/index.html"),
                  "<html><head><title>Aide de Orvane</title></head><body>Sommaire</body></html>");
        writeFile(m_home.filePath("prog/Aide_Orvane/13.html"),
                  "<html><head><title>Présentation</title></head><body><p>Bienvenue</p></body></html>");
        // Made once the environment is redirected and the book written, so no call on it can see
        // the real user's folders. The second argument is the title expected on boxes that are
        // given none.
        m_platform = std::make_unique<QtPlatform>(m_home.filePath("prog"), "Tessaline");
    }

    // Releases the platform while the application object and the temporary folder still exist.
    void cleanupTestCase() { m_platform.reset(); }

    void message_box_buttons_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("click");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("OK") << MessageButtons::Ok << QStringList{"OK"} << "OK" << MessageAnswer::Ok;
        // The same pair of buttons gets two rows, one per answer, to show that the result follows
        // the button clicked.
        QTest::newRow("Oui/Non : Oui") << MessageButtons::YesNo << QStringList{"Non", "Oui"} << "Oui" << MessageAnswer::Yes;
        QTest::newRow("Oui/Non : Non") << MessageButtons::YesNo << QStringList{"Non", "Oui"} << "Non" << MessageAnswer::No;
        QTest::newRow("OK/Annuler : Annuler") << MessageButtons::OkCancel << QStringList{"Annuler", "OK"} << "Annuler" << MessageAnswer::Cancel;
        QTest::newRow("Oui/Non/Annuler : Annuler") << MessageButtons::YesNoCancel << QStringList{"Annuler", "Non", "Oui"} << "Annuler" << MessageAnswer::Cancel;
    }

    void message_box_buttons()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(QStringList, texts);
        QFETCH(QString, click);
        QFETCH(MessageAnswer, answer);
        QStringList seen;
        QString title;
        QString prompt;
        whenModalShows([&](QWidget* box) {
            // Everything is read here, while the box is open; once messageBox returns there is no
            // box left to read.
            seen = buttonTexts(box);
            title = box->windowTitle();
            prompt = static_cast<QMessageBox*>(box)->text();
            clickButton(box, click);
        });
        QCOMPARE(m_platform->messageBox("Supprimer Vidal ?", buttons, MessageIcon::Question, {}), answer);
        QCOMPARE(seen, texts);
        QCOMPARE(title, QString("Tessaline"));  // no title: the program's
        QCOMPARE(prompt, QString("Supprimer Vidal ?"));
    }

    // Escape must never agree to anything: Yes/No gives No, and Cancel is given where there is
    // one. A box with OK alone can only answer Ok.
    void escape_gives_the_cautious_answer_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("OK") << MessageButtons::Ok << MessageAnswer::Ok;
        QTest::newRow("Oui/Non") << MessageButtons::YesNo << MessageAnswer::No;
        QTest::newRow("Oui/Non/Annuler") << MessageButtons::YesNoCancel << MessageAnswer::Cancel;
    }

    void escape_gives_the_cautious_answer()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageAnswer, answer);
        whenModalShows([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(m_platform->messageBox("Quitter ?", buttons, MessageIcon::None, "Fin de Programme"), answer);
    }

    void input_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("click");
        // The optional tells an empty text from a cancelled box: OK on an empty field gives a
        // value holding "", Cancel gives no value, even if something was typed.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("nom tapé, OK") << "Mon Orvane" << "OK" << std::optional<QString>("Mon Orvane");
        QTest::newRow("vide, OK") << "" << "OK" << std::optional<QString>(QString(""));
        QTest::newRow("Annuler") << "Mon Orvane" << "Annuler" << std::optional<QString>();
    }

    void input_box()
    {
        QFETCH(QString, typed);
        QFETCH(QString, click);
        QFETCH(std::optional<QString>, answer);
        QString defaultShown;
        QStringList texts;
        Qt::TextFormat promptFormat = Qt::AutoText;
        whenModalShows([&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            // Read before setText below replaces it.
            defaultShown = edit->text();
            promptFormat = dialog->findChild<QLabel*>()->textFormat();
            texts = buttonTexts(dialog);
            edit->setText(typed);
            clickButton(dialog, click);
        });
        QCOMPARE(m_platform->inputBox("Nom donné au raccourci :", {}, "Orvane"), answer);
        QCOMPARE(defaultShown, QString("Orvane"));
        QCOMPARE(texts, (QStringList{"Annuler", "OK"}));
        QCOMPARE(promptFormat, Qt::PlainText);  // a typed name in a prompt is no markup
    }

    void help_topic_shown_in_the_viewer()
    {
        // The topic number names the page: 13 opens 13.html in the book's folder.
        QVERIFY(m_platform->showHelpTopic("Aide_Orvane", 13));
        tess::HelpViewer* viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(QFileInfo(viewer->currentPage()).fileName(), QString("13.html"));
        QVERIFY(viewer->browser()->toPlainText().contains("Bienvenue"));
        QCOMPARE(viewer->windowTitle(), QString("Présentation – Aide_Orvane"));

        // The same window serves the next call.
        QVERIFY(m_platform->showHelpContents("Aide_Orvane"));
        // Comparing the pointers shows that no second viewer took the place of the first.
        QCOMPARE(helpViewer(), viewer);
        QCOMPARE(QFileInfo(viewer->currentPage()).fileName(), QString("index.html"));
        viewer->close();
    }

    void missing_help_told_in_french_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("message");
        // Two different failures: here the book exists and lacks the page, while in the next row
        // the book itself is absent and the message names no topic.
        QTest::newRow("rubrique absente") << "Aide_Orvane" << 18 << "La rubrique 18 n'existe pas dans l'aide « Aide_Orvane ».";
        QTest::newRow("livre absent") << "Aide_Post-It" << 0 << "Le fichier d'aide « Aide_Post-It » est introuvable.";
    }

    void missing_help_told_in_french()
    {
        QFETCH(QString, book);
        QFETCH(int, topic);
        QFETCH(QString, message);
        QString shown;
        whenModalShows([&](QWidget* box) {
            shown = static_cast<QMessageBox*>(box)->text();
            clickButton(box, "OK");
        });
        QVERIFY(!m_platform->showHelpTopic(book, topic));
        QCOMPARE(shown, message);

        // Each whenModalShows answers a single box, and whatsThis announces the missing page with
        // a box of its own, so it has to be armed again.
        whenModalShows([&](QWidget* box) { clickButton(box, "OK"); });
        QVERIFY(!m_platform->whatsThis(book, topic, nullptr));
    }

    void whats_this_beside_the_control()
    {
        QWidget window;
        auto* button = new QPushButton("?", &window);
        window.show();
        QVERIFY(m_platform->whatsThis("Aide_Orvane", 13, button));
        // Takes the help bubble down so that it does not stay on screen during the next tests.
        QWhatsThis::hideText();
    }

    void clipboard_replaced()
    {
        m_platform->setClipboardText("Docteur Martin\nLyon");
        QCOMPARE(m_platform->clipboardText(), QString("Docteur Martin\nLyon"));
        // An empty text must replace the old contents, not leave them in place.
        m_platform->setClipboardText("");
        QCOMPARE(m_platform->clipboardText(), QString());
    }

    void missing_document_not_opened()
    {
        QVERIFY(!m_platform->openDocument(m_home.filePath("prog/absent.pdf")));
        QVERIFY(!m_platform->openDocument(QString()));
        // A name beginning with ":" is a file's, never one of the program's
        // Qt resources (the sounds are compiled in).
        QVERIFY(QFileInfo::exists(":/sounds/16.wav"));
        // The check just above proves that the resource exists, so this refusal cannot be put down
        // to a missing file.
        QVERIFY(!m_platform->openDocument(":/sounds/16.wav"));
    }

    // A document named ":Fiche.pdf" is a file, opened by its file-system
    // path: Qt would take the bare name for one of its resources.
    void a_document_named_with_a_leading_colon_is_opened()
    {
        writeFile(m_home.filePath("docs/:Fiche.pdf"), "%PDF-1.4");
        DesktopOpener desktop;
        // Sends "file" URLs to the local object instead of a real application.
        QDesktopServices::setUrlHandler("file", &desktop, "open");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_home.filePath("docs")));
        // Both results are kept and checked only once the folder and the handler are restored,
        // because a failing QVERIFY leaves the function at once.
        const bool relative = m_platform->openDocument(":Fiche.pdf");
        QDir::setCurrent(before);
        const bool absolute = m_platform->openDocument(m_home.path() + "/docs/:Fiche.pdf");
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(relative);
        QVERIFY(absolute);
        // Both calls must give this same URL: the relative name is resolved against the current
        // folder, and links in the temporary path are followed.
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(m_home.path() + "/docs/:Fiche.pdf").canonicalFilePath());
        QCOMPARE(desktop.opened, (QList<QUrl>{expected, expected}));
    }

    void program_arguments_never_reach_a_shell()
    {
        const QString out = m_home.filePath("argument.txt");
        const QString trap = m_home.filePath("piege");
        // Three ways for a shell to run a command: after ";", in "$( )" and in backquotes. If one
        // were interpreted, the trap file would appear.
        const QString argument = "a; touch " + trap + " $(touch " + trap + ") `touch " + trap + "`";
        // sh writes its first argument as it received it.
        QVERIFY(m_platform->startProgram("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", argument, out}));
        // The program runs on its own, so its output may come after startProgram has returned. In
        // the command above, "sh" fills $0, the argument $1 and the output path $2.
        QTRY_VERIFY(QFileInfo(out).size() > 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), argument);
        QVERIFY(!QFile::exists(trap));
    }

    void missing_program_not_started()
    {
        // This file was never written to the prog folder, so there is nothing to start.
        QVERIFY(!m_platform->startProgram(m_home.filePath("prog/score"), {"2"}));
        QVERIFY(!m_platform->startProgram(QString(), {}));
    }

    void autostart_entry_per_user()
    {
        tess::LauncherEntry entry;
        entry.name = "Tessaline";
        entry.program = m_home.filePath("prog/Orvane");
        entry.arguments = {"auto"};
        // The first argument becomes the file name, Tessaline.desktop, and is the key for asking
        // about the entry or removing it.
        QVERIFY(m_platform->setAutostart("Tessaline", entry));
        const QString path = m_home.filePath("config/autostart/Tessaline.desktop");
        QVERIFY(QFile::exists(path));
        QVERIFY(m_platform->hasAutostart("Tessaline"));
        QVERIFY(m_platform->removeAutostart("Tessaline"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!m_platform->hasAutostart("Tessaline"));
    }

    void desktop_launcher_made_once()
    {
        tess::LauncherEntry entry;
        entry.name = "Orvane";
        entry.program = m_home.filePath("prog/Orvane");
        QCOMPARE(m_platform->createDesktopLauncher("Orvane", entry), tess::LauncherResult::Created);
        QVERIFY(QFile::exists(QtPlatform::desktopFolder() + "/Orvane.desktop"));
        // Shows that the launcher went to the redirected home and not to the real desktop.
        QVERIFY(QtPlatform::desktopFolder().startsWith(m_home.path()));
        QCOMPARE(m_platform->createDesktopLauncher("Orvane", entry), tess::LauncherResult::AlreadyExists);
        // The name becomes a file name, so one that climbs out of the desktop folder is refused.
        QCOMPARE(m_platform->createDesktopLauncher("../../evasion", entry), tess::LauncherResult::InvalidName);
    }

    void french_translation_found()
    {
        QVERIFY(tess::installFrenchTranslation(*QCoreApplication::instance()));
        // "QPlatformTheme" is the context in which Qt looks up the labels of its standard dialog
        // buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
    }

private:
    // Declared before the platform, so it is destroyed after it and the folder outlives its user.
    QTemporaryDir m_home;
    std::unique_ptr<QtPlatform> m_platform;
};

QTEST_MAIN(QtPlatformTest)
#include "qtplatform_test.moc"
