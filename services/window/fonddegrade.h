#pragma once
// The gradient background some calculator windows paint once at Load when
// the GradientBackground option is on: black at the bottom, white at the
// top, in 256 grey bands on a vertical scale of 510 units.

#include <QImage>
#include <QSize>

namespace tess {

QImage peindreFondDegrade(const QSize& taille);

// The blue variant of the peak-flow window: 256 bands of 2 units from the
// top, band k in RGB(0, 0, 255 - k), bright blue at the top to black at
// the bottom.
QImage peindreFondDegradeBleu(const QSize& taille);

}  // namespace tess
