#pragma once
// The gradient background some calculator windows paint once at Load when
// the GradientBackground option is on: black at the bottom, white at the
// top, in 256 grey bands on a vertical scale of 510 units.

#include <QImage>
#include <QSize>

namespace tess {

QImage peindreFondDegrade(const QSize& taille);

}  // namespace tess
