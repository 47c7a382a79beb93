#pragma once
// The few pictures of the risk-score window, drawn rather than shipped.

#include <QPixmap>

class QLabel;
class QWidget;

namespace tess::score::images {

// 32 x 32 red arrow pointing right: "choose the sex first".
QPixmap flecheRouge();
// The arrow as the label a page shows beside its sex choice. Its place stays
// reserved while it is hidden, so the page does not shift once a sex is chosen.
QLabel* flecheChoixDuSexe(const char* objectName, QWidget* parent);
// Logo of the recommendations document button (page 1).
QPixmap logoAfssaps();
// Circular arrow of the reset buttons.
QPixmap remiseAZero();
// "?" in a circle, for the pop-up help buttons.
QPixmap information();

}  // namespace tess::score::images
