#pragma once
// The program's pictures are SVG resources (data/pictures), drawn at the
// size a control needs, sharp on high-density screens.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace tess {

// The picture at `resource` drawn into `size` device-independent pixels;
// an empty pixmap of that size when the resource is missing.
QPixmap renderPicture(const QString& resource, QSize size);

}  // namespace tess
