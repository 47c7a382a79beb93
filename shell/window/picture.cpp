/*
 * Supplies pixmaps and icons from picture resources, taking pixels drawn by the build when they
 * fit and rendering the SVG otherwise. Both public functions go through a PictureSource, which
 * lives for one call and keeps its parsed SVG between sizes.
 */
#include "shell/window/picture.h"

#include "shell/window/picturedrawing.h"
#include "shell/window/prerenderedpictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <memory>

namespace tess {

namespace {

const prerendered::Picture* findPrerendered(const QString& resource, QSize size)
{
    // Both sides must match exactly; a ready picture is never scaled to another size.
    for (int i = 0; i < prerendered::kPictureCount; ++i) {
        const prerendered::Picture& picture = prerendered::kPictures[i];
        if (picture.width == size.width() && picture.height == size.height() &&
            resource == QLatin1String(picture.resource))
            return &picture;
    }
    return nullptr;
}

// The SVG is read only when some size was not drawn by the build.
class PictureSource {
public:
    explicit PictureSource(const QString& resource) : m_resource(resource) {}

    QPixmap draw(QSize size)
    {
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        if (ratio == 1.0) {
            if (const prerendered::Picture* ready = findPrerendered(m_resource, size)) {
                // The QImage only wraps the built-in pixels, at four bytes each; fromImage makes
                // the pixmap that outlives it.
                const QImage image(reinterpret_cast<const uchar*>(ready->pixels), ready->width, ready->height,
                                   ready->width * 4, QImage::Format_ARGB32_Premultiplied);
                return QPixmap::fromImage(image);
            }
        }
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_resource);
        // At ratio 2, a 48 by 48 picture gets 96 by 96 real pixels and still measures 48 in
        // layouts.
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        paintPicture(pixmap, *m_renderer, size);
        return pixmap;
    }

private:
    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

}  // namespace

QPixmap renderPicture(const QString& resource, QSize size)
{
    return PictureSource(resource).draw(size);
}

QIcon renderIcon(const QString& resource)
{
    // One source serves all five sides, so the SVG is parsed at most once.
    PictureSource source(resource);
    QIcon icon;
    for (int side : {16, 22, 32, 48, 64})
        icon.addPixmap(source.draw(QSize(side, side)));
    return icon;
}

}  // namespace tess
