#pragma once
// Positions on the printed page are kept in twips (1440 to the inch); they
// become the printer's device units here and nowhere else. The screen's
// conversion is platform/twips.h.

#include <cmath>

namespace tess::calobs {

inline constexpr int kTwipsParPouce = 1440;

// Device units of a device of `dpi` dots per inch.
inline double twipsVersUnites(double twips, double dpi) { return twips * dpi / kTwipsParPouce; }
inline int unitesVersTwips(double unites, double dpi)
{
    return static_cast<int>(std::lround(unites * kTwipsParPouce / dpi));
}

}  // namespace tess::calobs
