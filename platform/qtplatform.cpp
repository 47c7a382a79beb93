/*
 * Carries out the Platform calls with Qt and the desktop's own services. Dialogues block in exec()
 * with the active window as parent, and their Qt results are turned into MessageAnswer or an
 * optional. Help requests look up a page first, then show it in the viewer, in a pop-up or through
 * the desktop's program. Autostart entries and desktop launchers share the same desktop-entry
 * functions. The program folder is common state: the base of help lookups, the working folder of
 * started programs and the default place of the open dialogue. The sound player and the help
 * viewer are made at first use and kept.
 */
#include "platform/qtplatform.h"

#include <QCoreApplication>

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWhatsThis>
#include <QWidget>

#include "platform/desktopentry.h"
#include "platform/filepath.h"
#include "platform/helpbook.h"
#include "platform/helpviewer.h"
#include "platform/qttrayicon.h"
#include "platform/soundplayer.h"

namespace tess {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The button texts are set here, so that they read in French whether or
// not Qt's translation is installed.
void addButtons(QMessageBox& box, MessageButtons buttons)
{
    // The button is added first, because button() returns null for a standard button the box does
    // not hold.
    auto add = [&box](QMessageBox::StandardButton button, const QString& text) {
        box.addButton(button);
        box.button(button)->setText(text);
    };
    switch (buttons) {
    case MessageButtons::Ok:
        add(QMessageBox::Ok, QStringLiteral("OK"));
        // Esc or closing the window then counts as a click on the escape button: OK here, No for
        // YesNo, Cancel for the other two sets. toAnswer must keep to the same choices.
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        add(QMessageBox::Ok, QStringLiteral("OK"));
        add(QMessageBox::Cancel, QStringLiteral("Annuler"));
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        add(QMessageBox::Yes, QStringLiteral("&Oui"));
        add(QMessageBox::No, QStringLiteral("&Non"));
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        add(QMessageBox::Yes, QStringLiteral("&Oui"));
        add(QMessageBox::No, QStringLiteral("&Non"));
        add(QMessageBox::Cancel, QStringLiteral("Annuler"));
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
}

MessageAnswer toAnswer(int button, MessageButtons buttons)
{
    // Maps the button directly; any other value, such as NoButton, falls through to the second
    // switch. NoButton with YesNo therefore gives No, and with OkCancel gives Cancel.
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closed some other way: the escape answer.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

// The text of the <body> of an HTML page, for the What's This pop-up.
QString pageBody(const QString& path)
{
    QFile file(path);
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // The group is greedy and runs to the last </body>, and the dot also matches line breaks, so a
    // body of many lines is captured whole. Being static, both patterns are built once and reused
    // by later calls.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    // The navigation links of a page mean nothing in a pop-up.
    static const QRegularExpression navigation(QStringLiteral("<p class=\"nav\">.*?</p>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    // `<BODY class="x">Bonjour</BODY>` gives "Bonjour"; a page without a body element is used
    // whole.
    QString text = match.hasMatch() ? match.captured(1) : html;
    // The navigation pattern is lazy: each match ends at the nearest </p>, so the text between a
    // navigation line at the top and one at the bottom survives. It matches only that exact
    // spelling of the opening tag.
    return text.remove(navigation);
}

}  // namespace

QtPlatform::QtPlatform(QString programFolder, QString title)
    : m_programFolder(std::move(programFolder)), m_title(std::move(title))
{
}

// Defined here, where the includes make SoundPlayer and HelpViewer complete types, which deleting
// them requires.
QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::dialogParent() const
{
    // Null when none of the program's windows is active; the dialogue then opens without a parent.
    return QApplication::activeWindow();
}

MessageAnswer QtPlatform::messageBox(const QString& prompt, MessageButtons buttons,
                                     MessageIcon icon, const QString& title)
{
    QMessageBox box(dialogParent());
    box.setObjectName(QStringLiteral("PlatformMessageBox"));
    box.setWindowTitle(title.isEmpty() ? m_title : title);
    box.setText(prompt);
    // Without this, Qt guesses the format, and a prompt containing markup such as "<b>" would be
    // rendered instead of shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(toQtIcon(icon));
    addButtons(box, buttons);
    box.exec();
    // clickedButton() has a meaning only after exec() has returned.
    return toAnswer(box.standardButton(box.clickedButton()), buttons);
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("PlatformInputBox"));
    dialog.setWindowTitle(title.isEmpty() ? m_title : title);
    dialog.setInputMode(QInputDialog::TextInput);
    // Set before the label is searched for: findChild finds nothing while the label does not
    // exist.
    dialog.setLabelText(prompt);
    // A prompt may carry a name the user typed: shown as text, never markup.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPlatform::saveFileName(const QString& title, const QString& filter,
                                                const QString& suggested)
{
    QString start = suggested;
    // A bare name such as "notes.txt" is placed in the user's documents folder, or in the home
    // folder when there is none. An absolute path is used as it stands.
    if (QDir::isRelativePath(start)) {
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty() || !QFileInfo(documents).isDir())
            documents = QDir::homePath();
        start = QDir(documents).filePath(suggested);
    }
    const QString chosen = QFileDialog::getSaveFileName(dialogParent(), title, start, filter,
                                                        nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> QtPlatform::openFileName(const QString& title, const QStringList& filters,
                                                int selectedFilter, const QString& folder)
{
    QFileDialog dialog(dialogParent(), title, folder.isEmpty() ? m_programFolder : folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index out of range is ignored, which leaves the dialogue on its first filter.
        if (selectedFilter >= 0 && selectedFilter < filters.size())
            dialog.selectNameFilter(filters.at(selectedFilter));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPlatform::chooseFolder(const QString& prompt)
{
    const QString chosen = QFileDialog::getExistingDirectory(
        dialogParent(), prompt, QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return std::nullopt;
    // Callers can append a file name directly. The root folder "/" already ends with the separator
    // and is not doubled.
    return chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
}

int QtPlatform::runModal(QDialog& dialog)
{
    return dialog.exec();
}

void QtPlatform::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString QtPlatform::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

bool QtPlatform::openDocument(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString file = absoluteFilePath(path);  // never a Qt resource path
    if (!QFileInfo::exists(file))
        return false;
    // True means that the desktop took the request; the program it starts may still fail to open
    // the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtPlatform::openUrl(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    // The program starts in the program folder, so relative paths among its arguments are resolved
    // there and not in the current folder.
    return QProcess::startDetached(program, arguments, m_programFolder);
}

QString QtPlatform::findExecutable(const QString& name) const
{
    return QStandardPaths::findExecutable(name);
}

void QtPlatform::playSound(SoundId sound)
{
    // Built at the first sound, so a run that plays none never creates the player.
    if (!m_sounds)
        m_sounds = std::make_unique<SoundPlayer>(SoundPlayer::defaultModulePath());
    m_sounds->play(sound);
}

// Common path of showHelpContents, which passes topic 0 for the contents page, and showHelpTopic.
// The user is told of each failure here, so callers need only the result and should not show a
// second message.
bool QtPlatform::showHelpPage(const QString& book, int topic)
{
    const HelpPage page = locateHelpPage(m_programFolder, book, topic);
    if (!page.found()) {
        messageBox(page.errorMessage, MessageButtons::Ok, MessageIcon::Information,
                   QStringLiteral("Aide"));
        return false;
    }
    // An external page goes to the desktop's program and never reaches the viewer. openDocument
    // reports nothing itself, hence the message below.
    if (page.external) {
        if (openDocument(page.path))
            return true;
        messageBox(QStringLiteral("Le fichier d'aide « %1 » ne peut pas être ouvert.")
                       .arg(QFileInfo(page.path).fileName()),
                   MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Aide"));
        return false;
    }
    // Looked up separately because the page shown may be a topic. When there is no contents page,
    // the empty path makes showPage disable the "Sommaire" button.
    const HelpPage contents = locateHelpPage(m_programFolder, book, 0);
    // One viewer serves all books: a later request replaces the page in the same window, even
    // after the user has closed it.
    if (!m_helpViewer)
        m_helpViewer = std::make_unique<HelpViewer>();
    m_helpViewer->showPage(page.path, contents.found() ? contents.path : QString(),
                           helpBookTitle(book));
    return true;
}

bool QtPlatform::showHelpContents(const QString& book)
{
    return showHelpPage(book, 0);
}

bool QtPlatform::showHelpTopic(const QString& book, int topic)
{
    return showHelpPage(book, topic);
}

bool QtPlatform::whatsThis(const QString& book, int topic, QWidget* control)
{
    const HelpPage page = locateHelpPage(m_programFolder, book, topic);
    if (!page.found()) {
        messageBox(page.errorMessage, MessageButtons::Ok, MessageIcon::Information,
                   QStringLiteral("Aide"));
        return false;
    }
    // showHelpPage looks the page up again and takes its external branch, including the message
    // when the document does not open.
    if (page.external)
        return showHelpPage(book, topic);  // a document has no pop-up text
    QPoint where = QCursor::pos();
    // The pop-up is anchored at the middle of the control's right edge: for a control 120 wide and
    // 30 high, the point (120, 15) in its own coordinates, converted to screen coordinates.
    // Without a control, the mouse position stays.
    if (control)
        where = control->mapToGlobal(QPoint(control->width(), control->height() / 2));
    QWhatsThis::showText(where, pageBody(page.path), control);
    return true;
}

bool QtPlatform::isTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

std::unique_ptr<TrayIcon> QtPlatform::createTrayIcon(const QIcon& icon, const QString& toolTip)
{
    return std::make_unique<QtTrayIcon>(icon, toolTip);
}

QString QtPlatform::autostartFolder()
{
    return xdgAutostartFolder();
}

QString QtPlatform::desktopFolder()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Qt returns an empty path when it cannot determine the location; the usual folder under the
    // home folder is then assumed.
    return desktop.isEmpty() ? QDir::homePath() + QLatin1String("/Desktop") : desktop;
}

bool QtPlatform::setAutostart(const QString& title, const LauncherEntry& entry)
{
    // Only Created counts as success, so an invalid name and a failed write both come back as
    // false. The two flags are the reverse of those createDesktopLauncher passes.
    return writeDesktopEntry(autostartFolder(), title, entry, true, false) ==
           LauncherResult::Created;
}

bool QtPlatform::removeAutostart(const QString& title)
{
    return removeDesktopEntry(autostartFolder(), title);
}

bool QtPlatform::hasAutostart(const QString& title) const
{
    return desktopEntryExists(autostartFolder(), title);
}

LauncherResult QtPlatform::createDesktopLauncher(const QString& name, const LauncherEntry& entry)
{
    const LauncherResult result = writeDesktopEntry(desktopFolder(), name, entry, false, true);
    // Only a launcher written just now is marked; with AlreadyExists the user's file keeps its
    // state. The path is put together again here, so it must stay in step with the file name
    // writeDesktopEntry uses.
    if (result == LauncherResult::Created)
        markLauncherTrusted(QDir(desktopFolder()).filePath(name + QLatin1String(".desktop")));
    return result;
}

// GNOME shows a launcher of the desktop folder as an icon that starts its
// program only once it is marked trusted; Xfce wants the checksum of the
// file it trusts. Other desktops are content with the executable bit.
void QtPlatform::markLauncherTrusted(const QString& path)
{
    // gio is GLib's command-line tool and sets the metadata. Without it nothing is marked, and the
    // launcher is still reported as Created.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    // Started without waiting: the window does not block, and a failure of gio goes unnoticed.
    QProcess::startDetached(gio, {QStringLiteral("set"), path, QStringLiteral("metadata::trusted"),
                                  QStringLiteral("true")});
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // The checksum covers the whole file as it is on disk, written as 64 hexadecimal digits.
        // It must therefore be taken after the launcher is complete; any later change to the file
        // makes it out of date.
        const QByteArray checksum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        QProcess::startDetached(gio, {QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("string"), path,
                                      QStringLiteral("metadata::xfce-exe-checksum"), QString::fromLatin1(checksum)});
    }
}

QDate QtPlatform::today() const
{
    return QDate::currentDate();
}

QDateTime QtPlatform::now() const
{
    return QDateTime::currentDateTime();
}

QString QtPlatform::programFolder() const
{
    return m_programFolder;
}

QString QtPlatform::moduleFile(const QString& fileName) const
{
    // Taken from the executable's folder and not from m_programFolder, which may be the user's own
    // folder or one named by the option, where the modules need not be.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}

}  // namespace tess
