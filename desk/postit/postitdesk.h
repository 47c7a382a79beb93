#pragma once
// The sticky notes as a whole: the three note windows and their records,
// the two files, the notes' own tray icon ("Post-It") and its menu, the
// about box FrmAP, and the entries the main window lends them (the
// "&Post-It" submenu and the picture ImgPT). The main program creates one
// PostItDesk and connects the main window to it; nothing here knows the
// main window beyond what MainWindowLink gives.

#include "desk/postit/postitfiles.h"
#include "desk/postit/frmap.h"
#include "desk/postit/postitrecords.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QIcon;
class QMenu;
class QWidget;

namespace tess {
class Platform;
class TrayIcon;
enum class TrayClick;
}

namespace tess::postit {

class PostItWindow;

// What the notes use of the main window.
struct MainWindowLink {
    QAction* mnuPostit = nullptr;  // "Activer &Post It" / "&Désactiver Post It"
    QAction* mnuAfficherPT = nullptr;
    QAction* mnuReduire = nullptr;
    QAction* mnuEffacer = nullptr;
    QAction* mnuLancer = nullptr;
    QMenu* mnuPT = nullptr;       // the "&Post-It" submenu
    QWidget* ImgPT = nullptr;     // the picture; its clicks come to ImgPT_Click
    std::function<void(bool)> setNotesActive;  // NotesActive in memory
    std::function<void()> saveShellSettings;   // ORV.cfg rewritten whole
    std::function<void()> minimiseMainWindow;
    std::function<void()> endProgram;          // unloads the main window
};

class PostItDesk : public QObject {
    Q_OBJECT
public:
    static constexpr const char* TrayTip = "Post-It";
    static constexpr const char* HelpBook = "Aide_Post-It";
    static constexpr const char* ActivateCaption = "Activer &Post It";
    static constexpr const char* DeactivateCaption = "&Désactiver Post It";

    explicit PostItDesk(Platform& platform, QObject* parent = nullptr);
    ~PostItDesk() override;

    // Connects the main window's entries. Their state is the main window's
    // (it sets them at its Load from NotesActive).
    void attach(MainWindowLink link);

    // --- Hooks of the main window -------------------------------------------
    // Start of the notes (load of note 1, which loads notes 2 and 3). Does
    // nothing when they are already loaded.
    void loadFirstNote();
    // MajLancerPostIt and MajReduirePostIt.
    void updateMenuEntries();
    void removeTrayIcon();
    // ImgPT pressed: left launches, right shows the notes.
    void ImgPT_Click(bool rightButton);
    // Every edit in progress written to Post-It.txt, asking nothing: the
    // program or the session ends.
    void commitEdits();
    // The two files were replaced (a copy of the notes restored): the notes
    // take their texts, places and sizes from them again.
    void reloadFiles();

    // --- Operations shared by the notes and the menus ------------------------
    bool isLoaded() const { return m_loaded; }
    void showNote(int index);
    void launch();
    void showNotes();
    void reduceNotes();
    void applyAlwaysVisible();
    void MajLancerPostIt();
    void MajReduirePostIt();
    void resetPlaces();
    // "Effacer Post-It" (tray) and mnuEffacer: `fromTray` sets the toggle off.
    void eraseAll(bool fromTray);
    void activate();    // mnuPostit reading "Activer &Post It"
    void deactivate();  // the question, then everything off
    void quitFromTray();

    // --- For the note windows --------------------------------------------------
    NoteRecord& record(int index) { return m_notes.at(index); }
    const Notes& notes() const { return m_notes; }
    Platform& platform() { return m_platform; }
    int activeNote() const { return m_activeNote; }  // 1 to 3, 0 for none
    void setActiveNote(int note) { m_activeNote = note; }
    void setTrayToggle(bool on) { m_trayToggle = on; }
    bool trayToggle() const { return m_trayToggle; }
    // The windows are closing for good (deactivation, end of the program).
    bool isEnding() const { return m_ending; }
    void saveTexts();
    void saveSettings();
    const QIcon& noteIcon() const;

    // --- Inspection, for tests ---------------------------------------------------
    PostItWindow* note(int index) const;
    TrayIcon* trayIcon() const { return m_trayIcon.get(); }
    QMenu* trayMenu() const { return m_trayMenu.get(); }
    QAction* trayAction(const QString& caption) const;
    FrmAP* aboutBox() const { return m_about; }
    bool isOptionOn() const;

private:
    void createTrayMenu();
    void addTrayIcon();
    void trayIcon_Clicked(TrayClick click, QPoint where);
    void loadNote(int index);
    void placeDesignedNote1();
    void showAboutBox();
    void closeWindows();
    void addNoTrayEntries();
    void tellNoTrayOnce();
    void tellHeldFiles();
    void tellSaveFailed(const QString& what, const std::string& reason, bool& toldFlag);

    Platform& m_platform;
    PostItFiles m_files;
    Notes m_notes;
    std::array<std::unique_ptr<PostItWindow>, NoteCount> m_windows;
    std::unique_ptr<TrayIcon> m_trayIcon;
    std::unique_ptr<QMenu> m_trayMenu;
    QAction* m_trayLaunch = nullptr;
    QAction* m_trayReduce = nullptr;
    QPointer<FrmAP> m_about;
    MainWindowLink m_main;
    QList<QAction*> m_noTrayEntries;
    int m_activeNote = 0;
    bool m_trayToggle = false;
    bool m_quitting = false;
    bool m_loaded = false;
    bool m_ending = false;
    bool m_noTrayTold = false;
    bool m_textsFailureTold = false;
    bool m_settingsFailureTold = false;
};

}  // namespace tess::postit
