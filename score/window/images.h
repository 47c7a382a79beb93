#pragma once
// The few pictures of the risk-score window, drawn rather than shipped.

#include <QPixmap>

namespace tess::score::images {

// 32 x 32 red arrow pointing right: "choose the sex first".
QPixmap flecheRouge();
// Logo of the recommendations document button (page 1).
QPixmap logoAfssaps();
// Circular arrow of the reset buttons.
QPixmap remiseAZero();
// "?" in a circle, for the pop-up help buttons.
QPixmap information();

}  // namespace tess::score::images
