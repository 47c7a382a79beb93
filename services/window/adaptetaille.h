#pragma once
// AdapteTaille: scales a window designed for an 800 x 600 screen
// (12000 x 9000 twips) to the screen it is on, with every control it
// holds. Fonts are not changed.

#include <QRect>
#include <QSize>

#include "services/window/scalingfactors.h"

class QWidget;

namespace tess {

inline constexpr int kDesignScreenWidthTwips = 12000;
inline constexpr int kDesignScreenHeightTwips = 9000;

struct ScaledWindowSize {
    int widthTwips = 0;
    int heightTwips = 0;
    ScalingFactors factors;
};

// The new size of a window of widthTwips x heightTwips on a screen of
// screenWidthTwips x screenHeightTwips, and the factors, in single
// precision with whole twips rounded halves to even. nullopt-like: a
// window of zero width or height gives factors 1 and its size unchanged.
ScaledWindowSize computeAdapteTaille(double widthTwips, double heightTwips,
                                     int screenWidthTwips, int screenHeightTwips);

// Scales `window` and its controls to its screen and writes the factors.
// A minimised window is left alone, and so are the factors.
void AdapteTaille(QWidget& window, ScalingFactors& factors);

// The same on a screen of `screenPixels` (device-independent pixels).
void AdapteTaille(QWidget& window, ScalingFactors& factors, QSize screenPixels);

// Where a control placed at `place` (pixels) goes once its window is scaled
// by `factors`: for a control built after AdapteTaille ran.
QRect AdapteRect(const QRect& place, const ScalingFactors& factors);

// Scales `control`, built after its window was scaled, and the controls it
// holds, as AdapteTaille would have done had it been there.
void AdapteControle(QWidget& control, const ScalingFactors& factors);

}  // namespace tess
