/*
 * Renders a parsed SVG onto a paint device, or loads one and renders it into a new image.
 * drawPicture clears its image, then hands the painting to paintPicture.
 */
#include "shell/window/picturedrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tess {

void paintPicture(QPaintDevice& device, QSvgRenderer& renderer, QSize size)
{
    if (!renderer.isValid())
        return;
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

QImage drawPicture(const QString& svgFile, QSize pixels)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    // A new QImage holds undefined pixels, hence the transparent fill before painting.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintPicture(image, renderer, pixels);
    return image;
}

}  // namespace tess
