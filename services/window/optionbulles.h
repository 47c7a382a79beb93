#pragma once
// The tooltip option (TooltipsOn): switched on, some controls of the
// pregnancy calendar, the body-mass index and the Ruffier windows get their
// tooltips; switched off, a slightly different list loses them. The texts
// live here and nowhere else.
//
// A calculator applies the option to itself when it is built, and the
// main window applies it to the calculators already open when the user
// switches it, so each window carries the option's tooltips when shown.

#include <vector>

#include <QString>

class QWidget;

namespace tess {

struct ControlTooltip {
    QString window;   // objectName of the window: "FrmCalObs", "frmIMC", "frmRuffier"
    QString control;  // objectName of the control: "CmdCalend", "LblCom(1)"
    QString text;     // empty for the controls the option clears
};

// The tooltips the option sets when switched on.
const std::vector<ControlTooltip>& tooltipsWhenOn();
// The controls whose tooltips it empties when switched off.
const std::vector<ControlTooltip>& tooltipsWhenOff();

// Applies the option to `window` (found by its objectName). A control of an
// array is found as "LblCom(1)", "LblCom_1" or "LblCom1". Returns how many
// controls were changed.
int appliqueOptionBulles(QWidget& window, bool on);

}  // namespace tess
