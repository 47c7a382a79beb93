#pragma once
// Sizes of the forms are kept in twips, as the forms were drawn; this is the
// one place where they become pixels (15 twips = 1 pixel at 96 dpi; Qt
// scales pixels on high-density screens).

#include <QSize>

namespace tess::score {

constexpr int enPixels(int twips) { return (twips + 7) / 15; }
constexpr QSize enPixels(int largeurTwips, int hauteurTwips)
{
    return QSize(enPixels(largeurTwips), enPixels(hauteurTwips));
}

}  // namespace tess::score
