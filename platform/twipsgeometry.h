#pragma once
// Points, sizes and rectangles of a window layout written in twips, as
// designed; the conversion itself is platform/twips.h.

#include "platform/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tess::twips {

inline QPoint point(double left, double top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize size(double width, double height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}

}  // namespace tess::twips
