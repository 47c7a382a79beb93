#pragma once
// The seven picture buttons of the main window's toolbar, in order, with
// everything that differs from one to the next: place, picture, tooltip
// and its colours, and what the button opens.

#include <QColor>
#include <QString>

#include <array>

namespace tess {

enum class ToolbarTarget {
    PregnancyCalendar,  // FrmCalObs
    BodyMassIndex,      // frmIMC
    Ruffier,            // frmRuffier
    PeakFlow,           // FrmPF
    Dates,              // FrmDate
    Biology,            // FrmBio
    Exit,               // the exit sequence
};

struct ToolbarButtonEntry {
    int leftTwips;
    const char* picture;  // Qt resource path
    const char* toolTip;  // UTF-8
    bool balloon;         // balloon-shaped tooltip rather than a plain one
    QColor tipBackground;
    QColor tipText;
    int tipMaxWidth;  // pixels
    bool tipCentred;
    ToolbarTarget target;
};

inline constexpr int ToolbarButtonTop = 30;        // twips
inline constexpr int ToolbarButtonSize = 600;      // twips, square
inline constexpr int ToolbarTipDelayMs = 200;
inline constexpr int ToolbarTipVisibleMs = 5000;

const std::array<ToolbarButtonEntry, 7>& toolbarButtons();

}  // namespace tess
