#pragma once
// 32-bit colour references as the forms store them: an RGB value written
// 0x00BBGGRR (blue, green, red bytes), or a system colour 0x800000nn where
// nn is the classic system-colour index (15 button face, 18 button text...).

#include "lumenkit/lumenkit_export.h"

#include <QColor>
#include <QtGlobal>

namespace Lumenkit {

using ColorRef = quint32;

// RGB(r, g, b) as a colour reference (0x00BBGGRR).
constexpr ColorRef rgb(int red, int green, int blue)
{
    return ColorRef(red & 0xFF) | (ColorRef(green & 0xFF) << 8) | (ColorRef(blue & 0xFF) << 16);
}

constexpr ColorRef SystemColorFlag = 0x80000000u;
constexpr ColorRef SysButtonFace = 0x8000000Fu; // COLOR_BTNFACE
constexpr ColorRef SysButtonText = 0x80000012u; // COLOR_BTNTEXT

constexpr bool isSystemColor(ColorRef ref) { return (ref & 0xFF000000u) == SystemColorFlag; }

// The colour a reference stands for; system colours come from the
// application palette. An unknown system index gives black.
LUMENKIT_EXPORT QColor toQColor(ColorRef ref);

// The RGB reference of an opaque colour (alpha is dropped).
LUMENKIT_EXPORT ColorRef fromQColor(const QColor& color);

} // namespace Lumenkit
