#pragma once
// Window positions are kept in twips (15 to a pixel of a 96 dpi screen);
// Qt then scales device-independent pixels for high-DPI screens. This is
// the one place where the two meet.

#include <cmath>

namespace tess {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves to the even neighbour (as the programs round).
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

}  // namespace tess
