#pragma once
// Reading typed values out of a property bag. Each reader returns nothing
// when the value has a type that cannot stand for the property, so the
// caller leaves the attribute as it was.

#include "lumenkit/colorref.h"

#include <QFont>
#include <QPixmap>
#include <QVariant>

#include <optional>

namespace Lumenkit::BagValues {

// Integers, QColor, or text "&H8000000F&", "&HFF&", "#RRGGBB", "12345".
std::optional<ColorRef> toColor(const QVariant& v);
// bool, integers (0 false, anything else true), "True"/"False"/"Vrai"/"Faux".
std::optional<bool> toBool(const QVariant& v);
std::optional<int> toInt(const QVariant& v);
std::optional<QString> toText(const QVariant& v);
// QFont, or its QFont::toString() text.
std::optional<QFont> toFont(const QVariant& v);
// QPixmap, QImage, QIcon, or the path of an image file (PNG, SVG...).
// A null variant is "no picture".
std::optional<QPixmap> toPicture(const QVariant& v);

} // namespace Lumenkit::BagValues
