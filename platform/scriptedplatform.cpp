/*
 * Answers platform calls from queues and settings instead of a real desktop, and keeps a record of
 * what was asked. Each kind of dialogue takes the front of its queue, or falls back to a default
 * and raises m_unanswered when the queue is empty. The three file and folder choosers share one
 * queue through nextChooserAnswer, so their answers must be queued in the order the choosers will
 * open.
 */
#include "platform/scriptedplatform.h"

#include <QDialog>
#include <QIcon>
#include <QUrl>
#include <QWidget>

#include "platform/desktopentry.h"

namespace tess {

// m_icon is filled here and never reset, so setIcon and icon() dereference it without a check.
ScriptedTrayIcon::ScriptedTrayIcon(const QIcon& icon, const QString& toolTip)
    : m_toolTip(toolTip), m_icon(std::make_unique<QIcon>(icon))
{
}

void ScriptedTrayIcon::setIcon(const QIcon& icon)
{
    *m_icon = icon;
}

QIcon ScriptedTrayIcon::icon() const
{
    return *m_icon;
}

ScriptedPlatform::ScriptedPlatform() = default;
ScriptedPlatform::~ScriptedPlatform() = default;

namespace {

MessageAnswer cautiousAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    // Covers both OkCancel and YesNoCancel.
    default: return MessageAnswer::Cancel;
    }
}

bool answerFits(MessageAnswer answer, MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel: return answer != MessageAnswer::Ok;
    }
    // Reached when no case matched; messageBox then treats the answer as unfit.
    return false;
}

}  // namespace

MessageAnswer ScriptedPlatform::messageBox(const QString& prompt, MessageButtons buttons,
                                           MessageIcon icon, const QString& title)
{
    MessageAnswer answer = cautiousAnswer(buttons);
    if (m_messageAnswers.empty()) {
        ++m_unanswered;
    } else {
        answer = m_messageAnswers.front();
        // The answer is used up even if it does not fit, so the next box gets the next one. With
        // Ok then Yes queued, a first YesNo box returns No and counts one unanswered, and a second
        // returns Yes.
        m_messageAnswers.pop_front();
        // A script answering a button the box does not have is a faulty
        // script: count it, and give the cautious answer instead.
        if (!answerFits(answer, buttons)) {
            ++m_unanswered;
            answer = cautiousAnswer(buttons);
        }
    }
    // Recorded last, so the record holds the answer the caller really gets, after any replacement.
    m_messages.push_back({prompt, buttons, icon, title, answer});
    return answer;
}

std::optional<QString> ScriptedPlatform::inputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultText)
{
    std::optional<QString> answer;
    if (m_inputAnswers.empty()) {
        ++m_unanswered;
    } else {
        // A queued nullopt is a scripted cancel: the caller sees the same result as with an empty
        // queue, but m_unanswered does not rise.
        answer = m_inputAnswers.front();
        m_inputAnswers.pop_front();
    }
    m_inputs.push_back({prompt, title, defaultText, answer});
    return answer;
}

// Takes the record by value with its answer still unset, fills the answer in from the queue and
// stores the result. With an empty queue the answer stays nullopt, which callers read as a cancel.
std::optional<QString> ScriptedPlatform::nextChooserAnswer(ChooserRecord record)
{
    if (m_chooserAnswers.empty()) {
        ++m_unanswered;
    } else {
        record.answer = m_chooserAnswers.front();
        m_chooserAnswers.pop_front();
    }
    m_choosers.push_back(record);
    return record.answer;
}

std::optional<QString> ScriptedPlatform::saveFileName(const QString& title, const QString& filter,
                                                      const QString& suggested)
{
    return nextChooserAnswer({ChooserRecord::SaveFile, title, QStringList{filter}, 0, suggested, {}});
}

std::optional<QString> ScriptedPlatform::openFileName(const QString& title,
                                                      const QStringList& filters,
                                                      int selectedFilter, const QString& folder)
{
    return nextChooserAnswer({ChooserRecord::OpenFile, title, filters, selectedFilter, folder, {}});
}

std::optional<QString> ScriptedPlatform::chooseFolder(const QString& prompt)
{
    std::optional<QString> answer =
        nextChooserAnswer({ChooserRecord::Folder, prompt, {}, 0, {}, {}});
    // A folder is returned with a closing slash: "/tmp/a" becomes "/tmp/a/". The record was stored
    // before this, so choosers() shows the answer as it was queued.
    if (answer && !answer->endsWith(QLatin1Char('/')))
        answer->append(QLatin1Char('/'));
    return answer;
}

int ScriptedPlatform::runModal(QDialog& dialog)
{
    // A dialogue without an object name is listed by its window title.
    m_modalDialogs.append(dialog.objectName().isEmpty() ? dialog.windowTitle()
                                                         : dialog.objectName());
    if (m_dialogAnswers.empty()) {
        ++m_unanswered;
        dialog.reject();
        return QDialog::Rejected;
    }
    // Moved out and removed before it runs, so that an answer which itself leads to another
    // runModal takes the next one in the queue, not this one again.
    auto answer = std::move(m_dialogAnswers.front());
    m_dialogAnswers.pop_front();
    dialog.show();
    const int result = answer(dialog);
    // Closes the dialogue with the scripted code, so that slots connected to finished, accepted or
    // rejected run as they would for a real user.
    dialog.done(result);
    return result;
}

void ScriptedPlatform::setClipboardText(const QString& text)
{
    m_clipboard = text;
    m_clipboardHistory.append(text);
}

bool ScriptedPlatform::openDocument(const QString& path)
{
    // Recorded before the outcome is decided, so failed attempts are listed too.
    m_openedDocuments.append(path);
    return m_openSucceeds && !fails(path);
}

bool ScriptedPlatform::openUrl(const QUrl& url)
{
    m_openedUrls.append(url.toString());
    // The failing list is compared with the text of toString(), so a URL meant to fail must be
    // added in that exact form.
    return m_openSucceeds && !fails(url.toString());
}

bool ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    m_startedPrograms.push_back({program, arguments});
    return m_startSucceeds && !fails(program);
}

QString ScriptedPlatform::findExecutable(const QString& name) const
{
    const auto found = m_executables.find(name);
    return found == m_executables.end() ? QString() : found->second;
}

bool ScriptedPlatform::showHelpContents(const QString& book)
{
    // Recorded even when m_helpExists makes the call report failure.
    m_help.push_back({HelpRecord::Contents, book, 0, nullptr});
    return m_helpExists;
}

bool ScriptedPlatform::showHelpTopic(const QString& book, int topic)
{
    m_help.push_back({HelpRecord::Topic, book, topic, nullptr});
    return m_helpExists;
}

bool ScriptedPlatform::whatsThis(const QString& book, int topic, QWidget* control)
{
    m_help.push_back({HelpRecord::WhatsThis, book, topic, control});
    return m_helpExists;
}

std::unique_ptr<TrayIcon> ScriptedPlatform::createTrayIcon(const QIcon& icon,
                                                           const QString& toolTip)
{
    auto tray = std::make_unique<ScriptedTrayIcon>(icon, toolTip);
    // The caller owns the icon; the list only watches it through a QPointer, which turns null once
    // the icon is destroyed.
    m_trayIcons.emplace_back(tray.get());
    return tray;
}

std::vector<ScriptedTrayIcon*> ScriptedPlatform::trayIcons() const
{
    std::vector<ScriptedTrayIcon*> alive;
    for (const auto& tray : m_trayIcons) {
        // Icons already destroyed are skipped, but their null entries stay in m_trayIcons.
        if (tray)
            alive.push_back(tray.data());
    }
    return alive;
}

bool ScriptedPlatform::setAutostart(const QString& title, const LauncherEntry& entry)
{
    if (!isSafeEntryName(title))
        return false;
    // An entry under the same title is replaced, unlike a desktop launcher, which is refused as
    // AlreadyExists.
    m_autostart[title] = entry;
    return true;
}

bool ScriptedPlatform::removeAutostart(const QString& title)
{
    // Erasing a title that has no entry does nothing and still counts as success.
    m_autostart.erase(title);
    return true;
}

bool ScriptedPlatform::hasAutostart(const QString& title) const
{
    return m_autostart.count(title) > 0;
}

LauncherResult ScriptedPlatform::createDesktopLauncher(const QString& name,
                                                       const LauncherEntry& entry)
{
    if (!isSafeEntryName(name))
        return LauncherResult::InvalidName;
    if (m_launchers.count(name) > 0)
        return LauncherResult::AlreadyExists;
    m_launchers[name] = entry;
    return LauncherResult::Created;
}

int ScriptedPlatform::pendingAnswerCount() const
{
    return static_cast<int>(m_messageAnswers.size() + m_inputAnswers.size() +
                            m_chooserAnswers.size() + m_dialogAnswers.size());
}

// Empties the records and the unanswered count only. Queued answers, the current clipboard text,
// tray icons, autostart entries, launchers and the settings all stay.
void ScriptedPlatform::clearRecords()
{
    m_messages.clear();
    m_inputs.clear();
    m_choosers.clear();
    m_modalDialogs.clear();
    m_openedDocuments.clear();
    m_openedUrls.clear();
    m_startedPrograms.clear();
    m_sounds.clear();
    m_help.clear();
    m_clipboardHistory.clear();
    m_unanswered = 0;
}

}  // namespace tess
