/*
 * Looks a picture up in the application's pixmap cache and, when it isn't there, has the callback
 * draw it and stores the result.
 */
#include "lumenkit/keptpicture.h"

#include <QPainter>
#include <QPixmapCache>

namespace Lumenkit {

QPixmap keptPicture(const QString& key, const QSize& size, qreal ratio, bool transparent,
                    const std::function<void(QPainter&)>& draw)
{
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // The pixmap is in device pixels: 40 x 30 at ratio 2 gives 80 x 60, still painted in logical
    // coordinates.
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    if (transparent)
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    draw(painter);
    // Painting must be over before the pixmap is shared with the cache.
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace Lumenkit
