#pragma once
// Positions of this calculator are kept in twips (1440 to the inch, 15 to a
// pixel of a 96 dpi screen). They become device units here and nowhere else.

#include <cmath>

namespace tess::calobs {

inline constexpr int kTwipsParPouce = 1440;
inline constexpr int kTwipsParPixelEcran = 15;

// Device units of a device of `dpi` dots per inch.
inline double twipsVersUnites(double twips, double dpi) { return twips * dpi / kTwipsParPouce; }
inline int unitesVersTwips(double unites, double dpi) { return static_cast<int>(std::lround(unites * kTwipsParPouce / dpi)); }

// Pixels of the screen at its design resolution.
inline int twipsVersPixels(int twips) { return static_cast<int>(std::lround(double(twips) / kTwipsParPixelEcran)); }

}  // namespace tess::calobs
