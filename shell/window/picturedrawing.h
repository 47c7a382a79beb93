#pragma once
// How a picture is drawn from its SVG, shared by the program (picture.h)
// and by the build, which draws some pictures ahead of time
// (prerender_pictures), so that both give the same pixels.

#include <QImage>
#include <QSize>

class QPaintDevice;
class QSvgRenderer;

namespace tess {

// Draws `renderer`'s picture into `size` device-independent pixels of
// `device` (already cleared); nothing when the SVG is not valid.
void paintPicture(QPaintDevice& device, QSvgRenderer& renderer, QSize size);

// The picture of the SVG file or resource drawn at exactly `pixels`, as the
// program draws it on a standard-density screen; null when not valid.
QImage drawPicture(const QString& svgFile, QSize pixels);

}  // namespace tess
