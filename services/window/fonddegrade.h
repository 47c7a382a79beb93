#pragma once
// The gradient backgrounds some calculator windows paint once at Load when
// the GradientBackground option is on, in 256 bands on a vertical scale of
// 510 units.

#include <QColor>
#include <QImage>
#include <QSize>

class QWidget;

namespace tess {

// Black at the bottom, white at the top, in grey bands.
QImage peindreFondDegrade(const QSize& taille);

// Black at the top to `couleurDuBas` at the bottom: band k (0 to 255), from
// 2k to 2k + 2, takes k / 255 of each component of `couleurDuBas`
// (RGB(0, k, 0) for green, RGB(k, 0, 0) for red).
QImage peindreFondDegradeVersLeBas(const QSize& taille, const QColor& couleurDuBas);

// The blue variant of the peak-flow window: 256 bands of 2 units from the
// top, band k in RGB(0, 0, 255 - k), bright blue at the top to black at
// the bottom.
QImage peindreFondDegradeBleu(const QSize& taille);

// The paint of a window with such a background: `fond` when it was drawn
// (the option on), else the window's own colour.
void peintFondFenetre(QWidget& fenetre, const QImage& fond);

}  // namespace tess
