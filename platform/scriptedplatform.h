#pragma once
// The platform of the tests. Dialogues take their answers from queues the
// test fills beforehand and record every question asked; everything sent
// outside (clipboard, documents, programs, sounds, help, tray, autostart)
// is recorded instead of done; the date and the time are fixed by the test.
//
// An unanswered question is recorded too and gets the cautious answer:
// Ok for an OK box, No for Yes/No, Cancel otherwise; cancel for inputs and
// choosers; Rejected for runModal. unansweredCount() lets a test check that
// its script was complete.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>

#include "platform/platform.h"
#include "platform/trayicon.h"

namespace tess {

class ScriptedTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    ScriptedTrayIcon(const QIcon& icon, const QString& toolTip);
    void show() override { m_visible = true; }
    void hide() override { m_visible = false; }
    bool isVisible() const override { return m_visible; }
    void setToolTip(const QString& text) override { m_toolTip = text; }
    QString toolTip() const override { return m_toolTip; }
    void setIcon(const QIcon& icon) override;
    QIcon icon() const;
    // What the desktop would send when the user clicks the icon.
    void simulateClick(TrayClick click, QPoint where = {}) { emit clicked(click, where); }

private:
    bool m_visible = false;
    QString m_toolTip;
    std::unique_ptr<QIcon> m_icon;
};

class ScriptedPlatform : public Platform {
public:
    struct MessageRecord {
        QString prompt;
        MessageButtons buttons;
        MessageIcon icon;
        QString title;
        MessageAnswer answer;
    };
    struct InputRecord {
        QString prompt;
        QString title;
        QString defaultText;
        std::optional<QString> answer;
    };
    struct ChooserRecord {
        enum Kind { SaveFile, OpenFile, Folder } kind;
        QString title;           // or the prompt of a folder chooser
        QStringList filters;     // one entry per type
        int selectedFilter = 0;
        QString suggested;       // suggested name, or starting folder
        std::optional<QString> answer;
    };
    struct ProgramRecord {
        QString program;
        QStringList arguments;
    };
    struct HelpRecord {
        enum Kind { Contents, Topic, WhatsThis } kind;
        QString book;
        int topic = 0;  // 0 for the contents
        QPointer<QWidget> control;
    };

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- The script -------------------------------------------------------------
    void queueMessageAnswer(MessageAnswer answer) { m_messageAnswers.push_back(answer); }
    void queueInputAnswer(std::optional<QString> answer) { m_inputAnswers.push_back(std::move(answer)); }
    // Answers of saveFileName, openFileName and chooseFolder, in one queue.
    void queueChooserAnswer(std::optional<QString> answer) { m_chooserAnswers.push_back(std::move(answer)); }
    // Plays the user of the next modal dialogue: fills it, then returns the
    // result code (QDialog::Accepted, Rejected). Called while the dialogue
    // is shown but without an event loop.
    void queueDialogAnswer(std::function<int(QDialog&)> answer) { m_dialogAnswers.push_back(std::move(answer)); }

    void setToday(const QDate& date) { m_now = QDateTime(date, m_now.time()); }
    void setNow(const QDateTime& now) { m_now = now; }
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // Where moduleFile() looks: the build's own modules unless changed.
    void setModuleFolder(const QString& folder) { m_moduleFolder = folder; }
    void setTrayAvailable(bool available) { m_trayAvailable = available; }
    // Documents and programs fail when these say so, or when the path is
    // listed in failingPaths.
    void setOpenDocumentSucceeds(bool succeeds) { m_openSucceeds = succeeds; }
    void setStartProgramSucceeds(bool succeeds) { m_startSucceeds = succeeds; }
    void addFailingPath(const QString& path) { m_failingPaths.append(path); }
    // Programs findExecutable() finds: name -> full path.
    void addExecutable(const QString& name, const QString& path) { m_executables[name] = path; }
    void setHelpTopicExists(bool exists) { m_helpExists = exists; }
    void setClipboardTextFromOutside(const QString& text) { m_clipboard = text; }

    // --- What happened ----------------------------------------------------------
    const std::vector<MessageRecord>& messages() const { return m_messages; }
    const std::vector<InputRecord>& inputs() const { return m_inputs; }
    const std::vector<ChooserRecord>& choosers() const { return m_choosers; }
    const QStringList& modalDialogs() const { return m_modalDialogs; }  // object names
    const QStringList& openedDocuments() const { return m_openedDocuments; }
    const QStringList& openedUrls() const { return m_openedUrls; }
    const std::vector<ProgramRecord>& startedPrograms() const { return m_startedPrograms; }
    const std::vector<SoundId>& soundsPlayed() const { return m_sounds; }
    const std::vector<HelpRecord>& helpShown() const { return m_help; }
    // Every clipboard text set, in order; clipboardText() is the last one.
    const QStringList& clipboardHistory() const { return m_clipboardHistory; }
    // The tray icons created and still alive.
    std::vector<ScriptedTrayIcon*> trayIcons() const;
    const std::map<QString, LauncherEntry>& autostartEntries() const { return m_autostart; }
    const std::map<QString, LauncherEntry>& desktopLaunchers() const { return m_launchers; }
    int unansweredCount() const { return m_unanswered; }
    // Answers queued but never asked for.
    int pendingAnswerCount() const;
    void clearRecords();

    // --- Platform -----------------------------------------------------------------
    MessageAnswer messageBox(const QString& prompt, MessageButtons buttons, MessageIcon icon,
                             const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& suggested) override;
    std::optional<QString> openFileName(const QString& title, const QStringList& filters,
                                        int selectedFilter, const QString& folder) override;
    std::optional<QString> chooseFolder(const QString& prompt) override;
    int runModal(QDialog& dialog) override;

    void setClipboardText(const QString& text) override;
    QString clipboardText() const override { return m_clipboard; }

    bool openDocument(const QString& path) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    QString findExecutable(const QString& name) const override;

    void playSound(SoundId sound) override { m_sounds.push_back(sound); }

    bool showHelpContents(const QString& book) override;
    bool showHelpTopic(const QString& book, int topic) override;
    bool whatsThis(const QString& book, int topic, QWidget* control) override;

    bool isTrayAvailable() const override { return m_trayAvailable; }
    std::unique_ptr<TrayIcon> createTrayIcon(const QIcon& icon, const QString& toolTip) override;

    bool setAutostart(const QString& title, const LauncherEntry& entry) override;
    bool removeAutostart(const QString& title) override;
    bool hasAutostart(const QString& title) const override;
    LauncherResult createDesktopLauncher(const QString& name, const LauncherEntry& entry) override;

    QDate today() const override { return m_now.date(); }
    QDateTime now() const override { return m_now; }
    QString programFolder() const override { return m_programFolder; }
    QString moduleFile(const QString& fileName) const override { return m_moduleFolder + QLatin1Char('/') + fileName; }

private:
    std::optional<QString> nextChooserAnswer(ChooserRecord record);
    bool fails(const QString& path) const { return m_failingPaths.contains(path); }

    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<std::optional<QString>> m_chooserAnswers;
    std::deque<std::function<int(QDialog&)>> m_dialogAnswers;

    std::vector<MessageRecord> m_messages;
    std::vector<InputRecord> m_inputs;
    std::vector<ChooserRecord> m_choosers;
    QStringList m_modalDialogs;
    QStringList m_openedDocuments;
    QStringList m_openedUrls;
    std::vector<ProgramRecord> m_startedPrograms;
    std::vector<SoundId> m_sounds;
    std::vector<HelpRecord> m_help;
    QString m_clipboard;
    QStringList m_clipboardHistory;
    std::vector<QPointer<ScriptedTrayIcon>> m_trayIcons;
    std::map<QString, LauncherEntry> m_autostart;
    std::map<QString, LauncherEntry> m_launchers;
    std::map<QString, QString> m_executables;
    int m_unanswered = 0;

    QDateTime m_now{QDate(2024, 1, 15), QTime(9, 30, 0)};
    QString m_programFolder;
    QString m_moduleFolder = QStringLiteral(TESS_MODULE_DIR);
    bool m_trayAvailable = true;
    bool m_openSucceeds = true;
    bool m_startSucceeds = true;
    bool m_helpExists = true;
    QStringList m_failingPaths;
};

}  // namespace tess
