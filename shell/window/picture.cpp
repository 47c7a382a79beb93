#include "shell/window/picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tess {

namespace {

QPixmap render(QSvgRenderer& renderer, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

}  // namespace

QPixmap renderPicture(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    return render(renderer, size);
}

QIcon renderIcon(const QString& resource)
{
    QSvgRenderer renderer(resource);  // read once for every size
    QIcon icon;
    for (int side : {16, 22, 32, 48, 64})
        icon.addPixmap(render(renderer, QSize(side, side)));
    return icon;
}

}  // namespace tess
