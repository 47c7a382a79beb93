// FrmChoix: construction, the Load sequence, the clock, window states and
// the exit sequence.

#include "shell/window/frmchoix.h"

#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "platform/trayicon.h"
#include "platform/twipsgeometry.h"
#include "services/window/adaptetaille.h"
#include "services/window/effetrelief.h"
#include "shell/choosers/frmgetfile.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/designfont.h"
#include "shell/window/frmorv.h"
#include "shell/window/holidaysdialog.h"
#include "shell/window/mainmenus.h"
#include "shell/window/picture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindowStateChangeEvent>

#include <utility>

namespace tess {

namespace {

// In each pair the text colour comes first, then the background.
const ClickableLabel::Colours MenuNormal{QColor(255, 255, 192), QColor(192, 0, 0)};
const ClickableLabel::Colours MenuHighlighted{QColor(192, 0, 0), QColor(255, 224, 192)};

}  // namespace

FrmChoix::FrmChoix(Platform& platform, StickyNotesHooks notes, QWidget* parent)
    : QMainWindow(parent),
      m_platform(platform),
      m_keeper(settings::SettingsStore(toStdPath(platform.programFolder())), platform),
      m_notes(std::move(notes))
{
    setObjectName(QStringLiteral("FrmChoix"));
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowIcon(renderIcon(QStringLiteral(":/pictures/orvane.svg")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Controls and menus must both exist before the Load steps below, which write to the labels
    // and look actions up by name in m_menus.
    createControls();  // in tab order
    createMenus();
    // Eight titles share the design width: keep them on one line.
    menuBar()->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
    // The menu bar's height is asked for after its font is set, since the hint depends on the
    // font.
    resize(m_surface->width(), m_surface->height() + menuBar()->sizeHint().height());

    // Load, in its fixed order
    createToolbarTooltips();
    loadScreenSize();
    showSaintAndIdentity();
    loadShellSettings();
    // Comes after loadShellSettings, whose applyTraySetting sets m_hideOnMinimise from the
    // settings; this step may clear it again when there is no tray. It also comes before
    // showVersionAndClock, which starts the timer or not depending on whether the window is
    // minimised by then.
    setUpTrayIcon();
    buildLaunchMenu();
    Lbl1->raise();
    Lbl2->raise();
    showVersionAndClock();
    ChargerItems();
    // Last, so that it pins the size left by loadScreenSize, where AdapteTaille may have worked on
    // the window.
    setFixedSize(size());
}

FrmChoix::~FrmChoix() = default;

void FrmChoix::showAtStart()
{
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Three outcomes: tray wanted and available, nothing is shown; tray wanted but setUpTrayIcon
    // cleared m_hideOnMinimise, the window is shown minimised; tray not wanted, it is shown
    // normally.
    if (isOn(m_settings.TrayAtLaunch) && m_hideOnMinimise)
        return;  // already minimised and hidden in the tray
    if (isOn(m_settings.TrayAtLaunch))
        showMinimized();
    else
        show();
}

// --- Load -------------------------------------------------------------------

void FrmChoix::createToolbarTooltips()
{
    const auto& entries = toolbarButtons();
    // The table and ImgIcone share their index, so the table must not hold more entries than
    // ImgIcone has slots (7), and both must keep the same order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ToolbarButtonEntry& entry = entries[i];
        m_bulles.CreeBulle(this, entry.balloon);
        m_bulles.AjouteBulle(ImgIcone[i], QString::fromUtf8(entry.toolTip), entry.tipBackground,
                             entry.tipText, entry.tipMaxWidth, ToolbarTipDelayMs, ToolbarTipVisibleMs,
                             entry.tipCentred);
    }
}

void FrmChoix::loadScreenSize()
{
    m_settings.ReducedSize = 1;
    m_keeper.store().deleteDocumentsExe();
    m_keeper.store().removeStaleTemporaries();
    m_settings.ReducedSize = m_keeper.store().loadReducedSize();
    m_menus->action(QStringLiteral("mnu17"))->setChecked(m_settings.ReducedSize == 1);
    // Reset to the defaults first, then handed to AdapteTaille when ReducedSize is 0.
    // applyPersonalPageSetting multiplies by these factors, so this step has to run before
    // loadShellSettings.
    m_factors = ScalingFactors{};
    if (m_settings.ReducedSize == 0)
        AdapteTaille(*this, m_factors);
    // The two lines take the window's width as it stands after any scaling.
    Line3->setFixedWidth(width());
    Line4->setFixedWidth(width());
}

// Runs at Load and again from Timer1_Timer when the date changes, so it must bear being repeated.
// It reads both the saint and the practitioner from the store each time.
void FrmChoix::showSaintAndIdentity()
{
    const QDate today = m_platform.today();
    const auto saint = m_keeper.store().saintOfTheDay(today.day(), today.month());
    // Stored and typed texts are shown as they are, never as markup.
    LblSaint->setTextFormat(Qt::PlainText);
    Lbl1->setTextFormat(Qt::PlainText);
    Lbl2->setTextFormat(Qt::PlainText);
    // A day without a saint empties the label, so that the previous day's name does not stay on
    // after midnight.
    LblSaint->setText(saint ? QString::fromStdString(*saint) : QString());

    const auto identity = m_keeper.store().loadPractitioner();
    m_settings.PractitionerName = identity.name;
    m_settings.PractitionerCommune = identity.commune;
    Lbl1->setText(QStringLiteral("Docteur ") + QString::fromStdString(identity.name));
    Lbl2->setText(QString::fromStdString(identity.commune));
    Lbl1->adjustSize();
    Lbl2->adjustSize();
}

void FrmChoix::loadShellSettings()
{
    m_keeper.store().loadShellSettings(m_settings);
    m_keeper.reportUnreadableFiles();
    m_menus->action(QStringLiteral("mnuBoite"))->setChecked(!isOn(m_settings.PrintMenuDropDown));
    m_menus->action(QStringLiteral("mnuDeroule"))->setChecked(isOn(m_settings.PrintMenuDropDown));
    applyPersonalPageSetting();

    // There is no opposite branch: with the notes off, the picture and these entries are left as
    // they were created.
    if (isOn(m_settings.NotesActive)) {
        ImgPT->show();
        m_menus->action(QStringLiteral("mnuPostit"))->setText(QStringLiteral("&Désactiver Post It"));
        for (const char* name : {"mnuAfficherPT", "mnuReduire", "mnuEffacer", "mnuLancer"})
            m_menus->action(QString::fromLatin1(name))->setEnabled(true);
    }
    applyTraySetting();

    m_menus->action(QStringLiteral("mnuDemarre"))->setChecked(isOn(m_settings.StartWithWindows));
    m_menus->action(QStringLiteral("mnuSon"))
        ->setText(isOn(m_settings.SoundOn) ? QStringLiteral("Désactiver le son")
                                           : QStringLiteral("Activer le son"));
    m_menus->action(QStringLiteral("mnuFond"))->setChecked(isOn(m_settings.GradientBackground));
    QAction* on = m_menus->action(QStringLiteral("mnuActBulles"));
    QAction* off = m_menus->action(QStringLiteral("mnuDesActBulles"));
    // The entry for the state in force is ticked and greyed, which leaves just the opposite one to
    // choose.
    on->setChecked(isOn(m_settings.TooltipsOn));
    on->setEnabled(!isOn(m_settings.TooltipsOn));
    off->setChecked(!isOn(m_settings.TooltipsOn));
    off->setEnabled(isOn(m_settings.TooltipsOn));
}

void FrmChoix::applyPersonalPageSetting()
{
    const bool on = isOn(m_settings.PersonalPageOn);
    m_menus->action(QStringLiteral("mnuPerso"))->setChecked(on);
    LblReduire[1]->setVisible(on);
    // "Réduire" stands further right when "Perso" is visible and moves 720 twips left when it is
    // hidden. At 15 twips to the pixel and a factor of 1, that is from 352 to 304 pixels.
    const double left = m_factors.horizontal * (on ? 5280.0 : 4560.0);
    LblReduire[0]->move(twipsToPixels(left), LblReduire[0]->y());
}

void FrmChoix::applyTraySetting()
{
    const bool on = isOn(m_settings.TrayAtLaunch);
    m_menus->action(QStringLiteral("mnuReduit"))->setChecked(on);
    m_hideOnMinimise = on;
    // A start in the tray loads the notes here, because event() skips them when TrayAtLaunch is
    // on. The hooks may be empty, and calling an empty std::function throws, hence the test before
    // each call.
    if (on && isOn(m_settings.NotesActive)) {
        if (m_notes.loadFirstNote)
            m_notes.loadFirstNote();
        if (m_notes.updateMenuEntries)
            m_notes.updateMenuEntries();
    }
}

void FrmChoix::setUpTrayIcon()
{
    if (!isOn(m_settings.TrayAtLaunch)) {
        LblReduire[0]->hide();
        return;
    }
    LblReduire[0]->show();
    // The icon is tried only when the tray is usable. If either test fails, the window stays
    // minimised but not hidden, and the cleared flag also makes showAtStart show it minimised.
    if (!trayUsable() || !showTrayIcon()) {
        // Hidden without a tray, the window could never be found again.
        m_hideOnMinimise = false;
        tellNoTrayOnce();
        setWindowState(Qt::WindowMinimized);
        return;
    }
    setWindowState(Qt::WindowMinimized);
    hide();
}

void FrmChoix::buildLaunchMenu()
{
    for (const settings::LaunchEntry& entry : settings::LaunchEntryFile(m_keeper.store().programFolder()).load())
        addLaunchAction(entry);
}

void FrmChoix::showVersionAndClock()
{
    LblV->setText(QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &FrmChoix::Timer1_Timer);
    // Called once directly, so the labels are filled at once instead of after the first second. A
    // window that starts minimised leaves the timer stopped until changeEvent sees it restored.
    Timer1_Timer();
    if (!isMinimized())
        Timer1.start();
}

// --- Clock --------------------------------------------------------------------

void FrmChoix::Timer1_Timer()
{
    // The time and the date come from a single reading, so they cannot disagree around midnight.
    const QDateTime now = m_platform.now();
    LblT->setText(now.toString(QStringLiteral("HH:mm:ss")));
    // Past midnight the date and the saint follow the new day.
    const QString date = now.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (LblD->text() != date) {
        // An empty date label means the first call, made during Load, when showSaintAndIdentity
        // has already run. Later, going from 23:59:59 to 00:00:00 changes the date text and
        // refreshes the saint.
        const bool firstTime = LblD->text().isEmpty();
        LblD->setText(date);
        if (!firstTime)
            showSaintAndIdentity();
    }
}

// --- ShellServices ------------------------------------------------------------

bool FrmChoix::isMainWindowNormal() const { return !isMinimized(); }

void FrmChoix::showMainWindow()
{
    // A calculator closed by the unload must not bring the window back.
    if (m_unloading)
        return;
    // Clears the minimised bit alone and keeps the other state flags; changeEvent then restarts
    // the clock.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FrmChoix::showCalculator(QWidget& calculator, bool fromTray)
{
    // A calculator left minimised would not come back to view through show() alone.
    calculator.setWindowState(calculator.windowState() & ~Qt::WindowMinimized);
    if (!fromTray)
        hide();
    calculator.show();
    calculator.raise();
    calculator.activateWindow();
}

QAction* FrmChoix::menuAction(const QString& name) const { return m_menus->action(name); }

QMenu* FrmChoix::menu(const QString& name) const { return m_menus->menu(name); }

// --- Events -------------------------------------------------------------------

bool FrmChoix::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        // The counterpart of the test in applyTraySetting: without a start in the tray, the notes
        // wait for the window's first activation. m_activatedOnce is set even when the notes are
        // off, so later activations never load them.
        if (isOn(m_settings.NotesActive) && !isOn(m_settings.TrayAtLaunch)) {
            if (m_notes.loadFirstNote)
                m_notes.loadFirstNote();
            if (m_notes.updateMenuEntries)
                m_notes.updateMenuEntries();
        }
    }
    return QMainWindow::event(event);
}

void FrmChoix::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            Timer1.stop();
            // Hiding is queued until the state change has been handled, and the state is tested
            // again then, because the window may have been restored in between.
            if (m_hideOnMinimise && trayUsable())
                QMetaObject::invokeMethod(this, [this] { if (isMinimized()) hide(); }, Qt::QueuedConnection);
        } else {
            // Updates at once, without waiting for the next tick; this also catches up with a date
            // that changed while the clock was stopped.
            Timer1_Timer();
            Timer1.start();
        }
    }
    QMainWindow::changeEvent(event);
}

bool FrmChoix::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move seen by the surface or the picture means the pointer is on neither a button nor a
        // red label, so the frame and all three labels return to normal. Over PctChoix only the
        // frame is hidden.
        if (watched == m_surface || watched == Imgchoix) {
            m_relief->hide();
            for (ClickableLabel* label : {LblMenu[0], LblMenu[1], LblJF})
                label->setColours(MenuNormal);
        } else if (watched == PctChoix) {
            m_relief->hide();
        }
    } else if (event->type() == QEvent::Paint && watched == m_surface) {
        QPainter painter(m_surface);
        painter.fillRect(m_surface->rect(), QColor(128, 0, 0));
        // The pixmap is compared in logical pixels: 800 x 600 at a ratio of 2 counts as 400 x 300.
        // It is drawn again only when the surface's size differs, which includes the first paint,
        // when it is still null.
        if (m_background.size() / m_background.devicePixelRatio() != m_surface->size())
            m_background = renderPicture(QStringLiteral(":/pictures/fond.svg"), m_surface->size());
        painter.drawPixmap(0, 0, m_background);
        // Shape2: the black rounded plate under the clock.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(LblT->geometry().adjusted(-4, -3, 4, 3), 6, 6);
        // The zero timer lets this paint finish first. Several paints may each post a call before
        // the list is emptied; the extra calls find nothing to draw.
        if (!m_laterPictures.empty())
            QTimer::singleShot(0, this, &FrmChoix::drawLaterPictures);
        // Stops the event here, so the surface's own paint handler does not run after this
        // drawing.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmChoix::drawLaterPictures()
{
    // The list is emptied before the loop, so the repaints caused by setPixmap do not schedule
    // this again.
    for (const LaterPicture& later : std::exchange(m_laterPictures, {}))
        later.label->setPixmap(renderPicture(later.resource, later.label->size()));
}

void FrmChoix::highlightMenuLabel(ClickableLabel* highlighted)
{
    if (highlighted == LblJF) {
        LblJF->setColours(MenuHighlighted);
        return;
    }
    // Going from one of these two labels to the other resets the first; LblJF is left as it is,
    // and returns to normal when the pointer moves over the surface.
    for (ClickableLabel* label : LblMenu)
        label->setColours(label == highlighted ? MenuHighlighted : MenuNormal);
}

// --- Toolbar and labels ---------------------------------------------------------

void FrmChoix::ImgIcone_Click(int index)
{
    const ToolbarTarget target = toolbarButtons()[index].target;
    if (target != ToolbarTarget::PeakFlow && isOn(m_settings.SoundOn))
        m_platform.playSound(SoundId::Click);
    if (target == ToolbarTarget::Exit)
        confirmExit(true);
    else
        openToolbarWindow(target, false);
}

void FrmChoix::ImgIcone_MouseMove(int index, int buttons)
{
    // While the left button is held, the frame is left alone, so moving over the button does not
    // raise it.
    if (!(buttons & Qt::LeftButton))
        m_relief->EffetRelief(ImgIcone[index], ReliefState::Raised);
}

void FrmChoix::LblReduire_Click(int index)
{
    if (index == 0) {
        // Only minimises; hiding in the tray, when that is in force, follows from changeEvent.
        setWindowState(windowState() | Qt::WindowMinimized);
        return;
    }
    // "Perso": the personal help page chosen by the practitioner.
    const QString file = QString::fromStdString(m_settings.PersonalHelpFile);
    const QString page = QString::fromStdString(m_settings.PersonalHelpPage);
    // With a file chosen, page "12" opens topic 12 and page "0" opens the contents; without a
    // file, the message is shown.
    if (page != QLatin1String("0") && !file.isEmpty())
        m_platform.showHelpTopic(file, page.toInt());
    else if (!file.isEmpty())
        m_platform.showHelpContents(file);
    else
        m_platform.messageBox(QStringLiteral("Aucune page perso n'est sélectionnée !"),
                              MessageButtons::Ok, MessageIcon::Information);
}

void FrmChoix::LblMenu_Click(int index, QPoint where)
{
    if (index == 0)
        m_menus->menu(QStringLiteral("mnuInvisible"))->popup(where);
    else
        openIsotretinoin();
}

void FrmChoix::LblJF_Click() { showHolidaysList(m_platform); }

void FrmChoix::ImgEuro_Click() { openEuroConverter(); }

// --- Exit -----------------------------------------------------------------------

void FrmChoix::confirmExit(bool withSound)
{
    const auto answer = m_platform.messageBox(QStringLiteral("Etes vous sûr de vouloir quitter ?"),
                                              MessageButtons::YesNo, MessageIcon::Question,
                                              QStringLiteral("Fin de Programme"));
    if (answer != MessageAnswer::Yes)
        return;
    if (withSound && isOn(m_settings.SoundOn))
        m_platform.playSound(SoundId::Farewell);
    setWindowState(windowState() | Qt::WindowMinimized);
    if (isOn(m_settings.NotesActive) && m_notes.removeTrayIcon)
        m_notes.removeTrayIcon();

    // The farewell window does not block: the rest of the exit waits for farewellElapsed. It has
    // no parent, so queryUnload closes it along with the other top-level windows.
    auto* farewell = new FrmORV();
    connect(farewell, &FrmORV::farewellElapsed, this, [this] {
        // queryUnload calls this again on the same path, so removeTrayIcons has to bear being
        // repeated.
        removeTrayIcons();
        unloadEverything();
    });
    if (QScreen* screen = this->screen()) {
        QRect frame = farewell->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        farewell->move(frame.topLeft());
    }
    farewell->show();
}

void FrmChoix::unloadEverything() { close(); }

void FrmChoix::closeEvent(QCloseEvent* event)
{
    // Any way of closing the window arrives here, and no question is asked at this point; that
    // belongs to confirmExit. unloaded is emitted last, once the other windows are closed and the
    // tray icons removed.
    queryUnload();
    event->accept();
    emit unloaded();
}

void FrmChoix::queryUnload()
{
    if (m_unloading)
        return;
    // Set before the loop below, because closing a calculator may call showMainWindow, which tests
    // this flag. It also makes a second close skip the whole clean-up.
    m_unloading = true;
    Timer1.stop();
    // Every other window of the program goes with the main window; the
    // menus and tips it owns go with it anyway.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || qobject_cast<QMenu*>(window))
            continue;
        window->close();
    }
    removeTrayIcons();
    m_bulles.DetruitBulles();
}

}  // namespace tess
