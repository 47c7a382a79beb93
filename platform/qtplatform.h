#pragma once
// The real platform: Qt Widgets dialogues with French buttons, QClipboard,
// QDesktopServices, QProcess::startDetached, the sound module (loaded at
// the first sound only, see soundplayer.h), our own help viewer,
// QSystemTrayIcon and XDG desktop entries.

#include <memory>

#include "platform/platform.h"

namespace tess {

class HelpViewer;
class SoundPlayer;

class QtPlatform : public Platform {
public:
    // `programFolder` comes from resolveProgramFolder()
    // (platform/programfolder.h); `title` is the program's title, used by
    // dialogues without a title of their own.
    QtPlatform(QString programFolder, QString title);
    ~QtPlatform() override;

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
    QString clipboardText() const override;

    bool openDocument(const QString& path) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    QString findExecutable(const QString& name) const override;

    void playSound(SoundId sound) override;

    bool showHelpContents(const QString& book) override;
    bool showHelpTopic(const QString& book, int topic) override;
    bool whatsThis(const QString& book, int topic, QWidget* control) override;

    bool isTrayAvailable() const override;
    std::unique_ptr<TrayIcon> createTrayIcon(const QIcon& icon, const QString& toolTip) override;

    bool setAutostart(const QString& title, const LauncherEntry& entry) override;
    bool removeAutostart(const QString& title) override;
    bool hasAutostart(const QString& title) const override;
    LauncherResult createDesktopLauncher(const QString& name, const LauncherEntry& entry) override;

    QDate today() const override;
    QDateTime now() const override;
    QString programFolder() const override;
    QString moduleFile(const QString& fileName) const override;

    // The folder of the autostart entries and of the desktop launchers.
    static QString autostartFolder();
    static QString desktopFolder();

private:
    QWidget* dialogParent() const;
    bool showHelpPage(const QString& book, int topic);
    static void markLauncherTrusted(const QString& path);

    QString m_programFolder;
    QString m_title;
    std::unique_ptr<SoundPlayer> m_sounds;  // created at the first sound
    std::unique_ptr<HelpViewer> m_helpViewer;
};

}  // namespace tess
