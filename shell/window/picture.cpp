#include "shell/window/picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tess {

QPixmap renderPicture(const QString& resource, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

QIcon renderIcon(const QString& resource)
{
    QIcon icon;
    for (int side : {16, 22, 32, 48, 64})
        icon.addPixmap(renderPicture(resource, QSize(side, side)));
    return icon;
}

}  // namespace tess
