#pragma once
// Points, sizes and rectangles of a window layout written in twips, as
// designed; the conversion itself is platform/twips.h.

#include "platform/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tess::twips {

inline QPoint point(double left, double top) { return {twipsToPixels(left), twipsToPixels(top)}; }
inline QSize size(double width, double height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}

// A control's place as its form gives it, in twips.
struct Place {
    int gauche, haut, largeur, hauteur;
};

inline QRect rect(const Place& p) { return rect(p.gauche, p.haut, p.largeur, p.hauteur); }
inline void placer(QWidget* controle, const Place& p) { controle->setGeometry(rect(p)); }

}  // namespace tess::twips
