// FrmChoix: the windows that other parts of the program provide. Each is
// opened here, and only here, so that joining a window to the main program
// means filling in its method. Until a window joins, its entry does nothing.

#include "shell/window/frmchoix.h"

#include "calculators/biologie/frmbio.h"
#include "calculators/calobs/frmcalobs.h"
#include "calculators/peakflow/frmpf.h"

namespace tess {

void FrmChoix::openToolbarWindow(ToolbarTarget target, bool fromTray)
{
    switch (target) {
    case ToolbarTarget::PregnancyCalendar:
        openPregnancyCalendar(fromTray);
        break;
    case ToolbarTarget::PeakFlow:
        // No sound for this button (the toolbar plays none for it).
        showCalculator(*new FrmPF(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::Biology:
        showCalculator(*new FrmBio(m_platform, *this), fromTray);
        break;
    case ToolbarTarget::BodyMassIndex:  // frmIMC
    case ToolbarTarget::Ruffier:        // frmRuffier
    case ToolbarTarget::Dates:          // FrmDate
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

// "&Notes": frmNotes shown without waiting, then this window hides.
void FrmChoix::openPersonalNotes() {}

}  // namespace tess
