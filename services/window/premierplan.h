#pragma once
// PremierPlan: keeps a window above every other window (position -1) or
// puts it back among the ordinary windows (-2), without moving, sizing or
// activating it, and shows it.

class QWidget;

namespace tess {

inline constexpr int kAuDessusDeTout = -1;    // HWND_TOPMOST
inline constexpr int kParmiLesFenetres = -2;  // HWND_NOTOPMOST

// 1 when done; 0 when nothing was done (a minimised window, or another
// position).
int PremierPlan(QWidget& window, int position);

}  // namespace tess
