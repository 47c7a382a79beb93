#pragma once
// The program's pictures are SVG resources (data/pictures), drawn at the
// size a control needs, sharp on high-density screens. Those the main
// window shows at its first paint come already drawn at their
// standard-density sizes (prerenderedpictures.h); any other size or
// density is drawn from the SVG.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tess {

// The picture at `resource` drawn into `size` device-independent pixels;
// an empty pixmap of that size when the resource is missing.
QPixmap renderPicture(const QString& resource, QSize size);

// An icon drawn from the SVG at the usual icon sizes (window, task bar and
// tray), without loading Qt's SVG icon plug-in at start-up.
QIcon renderIcon(const QString& resource);

}  // namespace tess
