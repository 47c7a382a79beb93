// FrmChoix: the windows that other parts of the program provide. Each is
// opened here, and only here, so that joining a window to the main program
// means filling in its method. Until a window joins, its entry does nothing.

#include "shell/window/frmchoix.h"

#include "calculators/calobs/frmcalobs.h"
#include "desk/notes/frmnotes.h"

#include <QApplication>

namespace tess {

void FrmChoix::openToolbarWindow(ToolbarTarget target, bool fromTray)
{
    switch (target) {
    case ToolbarTarget::PregnancyCalendar:
        openPregnancyCalendar(fromTray);
        break;
    case ToolbarTarget::BodyMassIndex:  // frmIMC
    case ToolbarTarget::Ruffier:        // frmRuffier
    case ToolbarTarget::PeakFlow:       // FrmPF
    case ToolbarTarget::Dates:          // FrmDate
    case ToolbarTarget::Biology:        // FrmBio
        // Each: create the window with *this as its ShellServices, then
        // showCalculator(window, fromTray).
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

// "Prescription ROACCUTANE": FrmRoAc, modal (Platform::runModal).
void FrmChoix::openIsotretinoin() {}

// The euro picture: FrmEuro, modal.
void FrmChoix::openEuroConverter() {}

// "A &Propos" and the tray: the month calendar set to minimised, then the
// about box FrmApro, modal, with its scrolling timer enabled.
void FrmChoix::openAboutBox() {}

// "C&alendrier" and the tray's "CALENDRIER": the month calendar, modeless.
void FrmChoix::openMonthCalendar() {}

// "&Négatoscope": modeless.
void FrmChoix::openNegatoscope() {}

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

}  // namespace tess
