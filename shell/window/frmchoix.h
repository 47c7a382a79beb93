#pragma once
// FrmChoix, the main window of Orvane: the toolbar of calculators, the
// clock, date, saint of the day and practitioner, the red menu labels, the
// menu bar and the tray icon. It holds the settings for every other window
// (ShellServices) and runs the start-up and exit sequences.

#include "services/window/bulles.h"
#include "services/window/shellservices.h"
#include "services/settings/launchentries.h"
#include "services/settings/shellsettings.h"
#include "shell/window/settingskeeper.h"
#include "shell/window/toolbartable.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

class LumenButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace tess {

class ClickableLabel;
class FrmGetFile;
class MainMenus;
class Platform;
class ReliefFrame;
class TrayIcon;
enum class TrayClick;
enum class DocumentKind;

class FrmChoix : public QMainWindow, public ShellServices {
    Q_OBJECT
public:
    static constexpr int VersionMajor = 3, VersionMinor = 1, VersionRevision = 4;
    static constexpr const char* Caption = "  Tessaline pour le Médecin Généraliste ......";
    static constexpr const char* TrayTip = "Tessaline Médical";
    static constexpr const char* HelpBook = "Aide_Orvane";

    // The sticky notes (desk utilities) plug in here: loading the first
    // note, bringing their menu entries up to date, removing their tray
    // icon. Given at construction, since the Load may already need them.
    struct StickyNotesHooks {
        std::function<void()> loadFirstNote;
        std::function<void()> updateMenuEntries;
        std::function<void()> removeTrayIcon;
        // Around a restore of the notes files: edits in progress written
        // first, the files read again after.
        std::function<void()> commitEdits;
        std::function<void()> reloadFiles;
    };

    explicit FrmChoix(Platform& platform, StickyNotesHooks notes = {}, QWidget* parent = nullptr);
    ~FrmChoix() override;

    // First display: centred and shown, or left in the tray when the
    // settings say so.
    void showAtStart();

    // ShellServices
    const ShellSettings& settings() const override { return m_settings; }
    bool isMainWindowNormal() const override;
    void showMainWindow() override;
    ScalingFactors& scalingFactors() override { return m_factors; }
    Platform& platform() override { return m_platform; }

    // The sticky notes switch NotesActive in memory, then have ORV.cfg
    // rewritten with all ten fields (whatever the answer to their question).
    void setNotesActive(bool on) { m_settings.NotesActive = toFlag(on); }
    // Rewrites ORV.cfg from the settings in memory; tells the user once per
    // run when it cannot.
    void saveShellSettings();

    // Shows a calculator without waiting. From the toolbar the main window
    // hides (its state stays normal, so the calculator shows it again when
    // it closes); from the tray it stays where it is.
    void showCalculator(QWidget& calculator, bool fromTray);

    // The entries of the menus, by control name ("mnuReduit"...), for the
    // windows of the desk utilities that own some of them.
    QAction* menuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // ImgPT, the sticky-note picture (hidden until the notes are active);
    // the notes connect to its clicked / rightPressed signals.
    ClickableLabel* stickyNoteIcon() const { return ImgPT; }

    void setStickyNotesHooks(StickyNotesHooks hooks) { m_notes = std::move(hooks); }

    // Inspection, for tests and the benchmark.
    bool hideOnMinimise() const { return m_hideOnMinimise; }
    bool isClockRunning() const { return Timer1.isActive(); }
    // Null until the icon is first shown.
    const TrayIcon* trayIcon() const { return m_trayIcon.get(); }
    LumenButton* toolbarButton(int index) const { return ImgIcone[index]; }

signals:
    // The window is unloaded: the program ends.
    void unloaded();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction
    void createControls();
    void createToolbar();
    void createClockAndLabels();
    void createBackdrop();
    void createPictures();
    void createIdentityAndVersion();
    void createMenus();
    void connectMenus();

    // Load, in order
    void createToolbarTooltips();
    void loadScreenSize();
    void showSaintAndIdentity();
    void loadShellSettings();
    void applyPersonalPageSetting();
    void applyTraySetting();
    void setUpTrayIcon();
    void buildLaunchMenu();
    void showVersionAndClock();

    // Toolbar and labels
    void ImgIcone_Click(int index);
    void ImgIcone_MouseMove(int index, int button);
    void LblReduire_Click(int index);
    void LblMenu_Click(int index, QPoint where);
    void LblJF_Click();
    void ImgEuro_Click();
    void highlightMenuLabel(ClickableLabel* highlighted);
    void Timer1_Timer();

    // Windows of the other parts of the program (see frmchoix_windows.cpp)
    void openToolbarWindow(ToolbarTarget target, bool fromTray);
    void openPregnancyCalendar(bool fromTray);
    void openIsotretinoin();
    void openEuroConverter();
    void openAboutBox();
    // The desk calendar, when open, steps aside for a window that opens
    // over it (about box, calculator).
    void minimiseDeskCalendar();
    void openMonthCalendar();
    void openNegatoscope();
    void openPersonalNotes();
    void restoreNotesBackup();

    // Menus
    void mnuReduit_Click();
    void mnuDemarre_Click();
    void mnuRaccourci_Click();
    void mnuSon_Click();
    void mnuFond_Click();
    void mnu17_Click();
    void mnuBoite_Click();
    void mnuDeroule_Click();
    void mnuPerso_Click();
    void setTooltipOption(bool on);
    void mnuIdentite_Click();
    void mnuAide_Click();
    void mnuAPropos_Click();
    void launchScore(int tab);
    void offerRestart();

    // Documents and print menus (frmchoix_documents.cpp)
    void ChargerItems();
    void fillDocumentMenu(DocumentKind kind);
    void removePrintEntries();
    void disablePrintModes();
    void showPrintEntries(bool dropDown);
    void mnuItem_Click(DocumentKind kind, const QString& caption, const QString& fileName);
    void openOrTell(const QString& path);
    void showAldNotice();
    void mnuImprime_Click();
    void closePrintMenuThen(std::function<void()> next);
    void printWithChooser();
    FrmGetFile& fileChooser();

    // Launch menu, calculator, personal page, update page (frmchoix_launch.cpp)
    QAction* addLaunchAction(const settings::LaunchEntry& entry);
    void mnuChoix_Click();
    void mnuSupprime_Click();
    void mnuProg_Click(QAction* action, const settings::LaunchEntry& entry);
    void launchEntry(const settings::LaunchEntry& entry);
    void mnuCalculatrice_Click();
    void chooseCalculatorFolder();
    void LblPerso_RightPressed();
    std::optional<QString> askPediatricPage(const QString& name);
    void connectPersoLabel();
    void mnuMAJ_Click();

    // Tray
    bool showTrayIcon();  // false when no icon could be made
    void removeTrayIcons();
    void trayIcon_Clicked(TrayClick click, QPoint where);
    void tellNoTrayOnce();
    bool trayUsable() const;

    // Exit
    void confirmExit(bool withSound);
    void unloadEverything();
    void queryUnload();

    Platform& m_platform;
    SettingsKeeper m_keeper;
    ShellSettings m_settings;
    ScalingFactors m_factors;
    Bulles m_bulles;
    StickyNotesHooks m_notes;

    // Controls, named as the form names them
    QWidget* m_surface = nullptr;  // the form's client area, under the menu bar
    std::unique_ptr<MainMenus> m_menus;
    QWidget* PctChoix = nullptr;
    std::array<LumenButton*, 7> ImgIcone{};
    std::array<ClickableLabel*, 2> LblReduire{};
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    ReliefFrame* m_relief = nullptr;  // Shape1, Line1 and Line2
    QLabel* LblD = nullptr;
    QLabel* LblT = nullptr;
    QLabel* LblSaint = nullptr;
    std::array<ClickableLabel*, 2> LblMenu{};
    ClickableLabel* LblJF = nullptr;
    ClickableLabel* ImgEuro = nullptr;
    ClickableLabel* ImgPT = nullptr;
    QLabel* Imgchoix = nullptr;
    ClickableLabel* Image1 = nullptr;
    QLabel* Lbl1 = nullptr;
    QLabel* Lbl2 = nullptr;
    QLabel* LblV = nullptr;
    QTimer Timer1;
    QPixmap m_background;
    // Decorative pictures drawn just after the window's first paint, so that
    // the window shows as early as it can; each at its label's final size.
    struct LaterPicture {
        QLabel* label;
        QString resource;
    };
    std::vector<LaterPicture> m_laterPictures;
    void drawLaterPictures();

    // Run-time state
    std::unique_ptr<TrayIcon> m_trayIcon;
    bool m_hideOnMinimise = false;
    bool m_activatedOnce = false;
    bool m_noTrayTold = false;
    bool m_trayFailed = false;
    bool m_unloading = false;
    QList<QAction*> m_launchActions;
    int m_launchHighest = 0;      // a removed index is never reused
    bool m_deletionMode = false;  // "&Supprimer un programme" until declined or empty
    int m_documentCount = 0;      // documents of the print menu found at load
    std::unique_ptr<FrmGetFile> m_getFile;
};

}  // namespace tess
