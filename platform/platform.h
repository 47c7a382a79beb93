#pragma once
// Everything a window does to the world outside itself: dialogues, the
// clipboard, documents and programs, sounds, help, the tray, autostart and
// desktop launchers, the clock and the program folder. Windows receive a
// Platform& and never call these services directly, so that a window test
// runs headless and answers every question from a script
// (platform/scriptedplatform.h). The real one is platform/qtplatform.h.

#include <memory>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QDialog;
class QIcon;
class QUrl;
class QWidget;

namespace tess {

class TrayIcon;

enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Question, Critical };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// The four sounds compiled into the programs.
enum class SoundId : int {
    Click = 16,     // a toolbar button, "A &Propos"
    Farewell = 17,  // exit confirmed, the about box's OK
    Result = 18,    // a date picked, a Ruffier computation
    Tick = 19,      // each tick of the Ruffier chronometer
};

// A desktop entry: what an autostart entry or a desktop launcher starts.
struct LauncherEntry {
    QString name;       // shown by the desktop ("Tessaline", "Orvane")
    QString program;    // full path of the executable
    QStringList arguments;
    QString workingFolder;  // may be empty
    QString comment;        // may be empty
    QString iconPath;       // may be empty
};

enum class LauncherResult {
    Created,
    AlreadyExists,  // nothing was touched
    InvalidName,    // empty, or would leave the folder ("/", "..", leading ".")
    Failed,         // the folder or the file could not be written
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- Dialogues (each waits for the user) ---------------------------------
    // An empty title gives the program's title.
    virtual MessageAnswer messageBox(const QString& prompt,
                                     MessageButtons buttons = MessageButtons::Ok,
                                     MessageIcon icon = MessageIcon::None,
                                     const QString& title = {}) = 0;
    // The text typed, possibly empty; nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                            const QString& defaultText = {}) = 0;
    // A file to write; nullopt on cancel. filter as in QFileDialog
    // ("Texte (*.txt)"), suggested is a name or a full path.
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                                const QString& suggested) = 0;
    // A file to open among `filters` (one entry per type, "Word (*.doc)"),
    // the entry `selectedFilter` chosen first; starts in `folder`.
    virtual std::optional<QString> openFileName(const QString& title, const QStringList& filters,
                                                int selectedFilter, const QString& folder) = 0;
    // A folder (ChoisirRepertoire): the absolute path, ending with "/";
    // nullopt on cancel.
    virtual std::optional<QString> chooseFolder(const QString& prompt) = 0;
    // Shows one of our own dialogues modally and returns its result code
    // (QDialog::Accepted / Rejected). Tests answer it from a script.
    virtual int runModal(QDialog& dialog) = 0;

    // --- Clipboard (plain text; setting replaces the whole contents) ---------
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() const = 0;

    // --- Documents and programs ----------------------------------------------
    // Opens a file with the desktop's associated program. False when the
    // file does not exist or nothing could open it; reports nothing itself.
    virtual bool openDocument(const QString& path) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts a program without waiting, with an argument list and never
    // through a shell. False when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments = {}) = 0;
    // Full path of a program found on the PATH, or empty.
    virtual QString findExecutable(const QString& name) const = 0;

    // --- Sounds (JoueSon) ------------------------------------------------------
    // Plays one of the compiled-in sounds without blocking the window;
    // silence when there is no sound device. Callers test SoundOn first.
    virtual void playSound(SoundId sound) = 0;

    // --- Help ------------------------------------------------------------------
    // `book` is the name of a help book of the program folder ("Aide_Orvane",
    // the folder Aide_Orvane/), or the full path of a book's folder or of its
    // contents page. A missing book or topic is told to the user in French;
    // the result says whether the page was shown.
    virtual bool showHelpContents(const QString& book) = 0;
    virtual bool showHelpTopic(const QString& book, int topic) = 0;
    // The topic as a What's This pop-up beside `control` (may be null: at
    // the mouse).
    virtual bool whatsThis(const QString& book, int topic, QWidget* control) = 0;

    // --- Tray (notification area) ----------------------------------------------
    // Where the desktop has no tray, callers minimise to the task bar instead.
    virtual bool isTrayAvailable() const = 0;
    virtual std::unique_ptr<TrayIcon> createTrayIcon(const QIcon& icon,
                                                     const QString& toolTip) = 0;

    // --- Autostart and desktop launcher (per user, XDG) -------------------------
    // ~/.config/autostart/<title>.desktop (XDG_CONFIG_HOME honoured).
    virtual bool setAutostart(const QString& title, const LauncherEntry& entry) = 0;
    virtual bool removeAutostart(const QString& title) = 0;
    virtual bool hasAutostart(const QString& title) const = 0;
    // <desktop folder>/<name>.desktop; an existing launcher is left alone.
    virtual LauncherResult createDesktopLauncher(const QString& name,
                                                 const LauncherEntry& entry) = 0;

    // --- Clock and places --------------------------------------------------------
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
    // The folder of the programs and of every file they keep (no trailing "/").
    virtual QString programFolder() const = 0;
    // Full path of a file of the program folder.
    QString programFile(const QString& name) const { return programFolder() + QLatin1Char('/') + name; }
    // Full path of one of the modules beside the executables, which a window
    // loads at its first use only (printing, Dep.db); see programmodule.h.
    virtual QString moduleFile(const QString& fileName) const = 0;
};

}  // namespace tess
