// FrmChoix: the windows that other parts of the program provide. Each is
// opened here, and only here, so that joining a window to the main program
// means filling in its method.

#include "shell/window/frmchoix.h"

#include "calculators/biologie/frmbio.h"
#include "calculators/calobs/frmcalobs.h"
#include "calculators/datecalc/frmdate.h"
#include "calculators/euro/frmeuro.h"
#include "calculators/imc/frmimc.h"
#include "calculators/isotretinoin/frmroac.h"
#include "calculators/peakflow/frmpf.h"
#include "calculators/ruffier/frmruffier.h"
#include "desk/backups/restorewindow.h"
#include "desk/notes/frmnotes.h"
#include "platform/platform.h"
#include "services/calendar/frmcalend.h"
#include "shell/smallwindows/frmapro.h"
#include "shell/smallwindows/frmnegato.h"

#include <QApplication>
#include <QCoreApplication>

namespace tess {

namespace {

// The desk calendar, when it is open (at most one; the date pickers of the
// calculators are windows of their own).
FrmCalend* deskCalendar()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* calendrier = qobject_cast<FrmCalend*>(fenetre); calendrier && !calendrier->isPickerMode())
            return calendrier;
    return nullptr;
}

}  // namespace

void FrmChoix::openToolbarWindow(ToolbarTarget target, bool fromTray)
{
    switch (target) {
    case ToolbarTarget::PregnancyCalendar:
        openPregnancyCalendar(fromTray);
        break;
    case ToolbarTarget::BodyMassIndex:
        showCalculator(*new frmIMC(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::Ruffier:
        showCalculator(*new frmRuffier(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::Dates:
        showCalculator(*new FrmDate(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::PeakFlow:
        // No sound for this button (the toolbar plays none for it).
        showCalculator(*new FrmPF(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::Biology:
        showCalculator(*new FrmBio(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::Exit:
        break;
    }
}

// First toolbar button and the tray's "Calendrier Obstétrical": FrmCalObs,
// shown with showCalculator(window, fromTray).
// The window destroys itself when it closes; the main window's unload
// closes it first if it is still open.
void FrmChoix::openPregnancyCalendar(bool fromTray)
{
    auto* calendar = new FrmCalObs(m_platform, *this);
    showCalculator(*calendar, fromTray);
}

// "Prescription ROACCUTANE": FrmRoAc, modal; this window stays shown.
void FrmChoix::openIsotretinoin()
{
    FrmRoAc window(m_platform, *this, this);
    m_platform.runModal(window);
}

// The euro picture: FrmEuro, modal.
void FrmChoix::openEuroConverter()
{
    FrmEuro window(m_platform, *this, this);
    m_platform.runModal(window);
}

void FrmChoix::minimiseDeskCalendar()
{
    if (FrmCalend* calendrier = deskCalendar())
        calendrier->setWindowState(calendrier->windowState() | Qt::WindowMinimized);
}

// "A &Propos" and the tray: the month calendar set to minimised, then the
// about box FrmApro, modal, with its scrolling timer enabled.
void FrmChoix::openAboutBox()
{
    minimiseDeskCalendar();
    FrmApro about(m_platform, isOn(m_settings.SoundOn), {VersionMajor, VersionMinor, VersionRevision}, this);
    about.Timer1().start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_platform.runModal(about);
}

// "C&alendrier" and the tray's "CALENDRIER": the month calendar in normal
// state, modeless. It destroys itself when it closes.
void FrmChoix::openMonthCalendar()
{
    FrmCalend* calendrier = deskCalendar();
    if (!calendrier) {
        calendrier = new FrmCalend(m_platform);
        calendrier->setAttribute(Qt::WA_DeleteOnClose);
    }
    calendrier->setWindowState(calendrier->windowState() & ~Qt::WindowMinimized);
    calendrier->show();
    calendrier->raise();
    calendrier->activateWindow();
}

// "&Négatoscope": modeless, over the whole screen this window is on.
void FrmChoix::openNegatoscope()
{
    auto* negato = new FrmNegato(screen());
    negato->showFullScreen();  // above the desktop's panels too
    negato->raise();
    negato->activateWindow();
    negato->setFocus();
}

// "&Notes": frmNotes shown without waiting, then this window hides; the
// notes' exit button shows it again. Notes already open are brought to the
// front rather than opened a second time.
void FrmChoix::openPersonalNotes()
{
    QWidget* notes = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<frmNotes*>(window))
            notes = window;
    if (!notes)
        notes = new frmNotes(m_platform, *this);
    notes->setWindowState(notes->windowState() & ~Qt::WindowMinimized);
    notes->show();
    notes->raise();
    notes->activateWindow();
    hide();
}

// "Restaurer une sauvegarde…": personal notes open here are closed first
// (they keep what was typed and let go of Notes.dat); the sticky notes keep
// their edits, then show what the restored files hold.
void FrmChoix::restoreNotesBackup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<frmNotes*>(window))
            window->close();
    if (m_notes.commitEdits)
        m_notes.commitEdits();
    if (backups::restoreBackup(m_platform, this) && m_notes.reloadFiles)
        m_notes.reloadFiles();
}

}  // namespace tess
