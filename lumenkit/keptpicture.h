#pragma once
// A picture drawn once and kept in QPixmapCache: the buttons, the
// programs' style and a few hand-drawn pieces of windows blit it at each
// later paint instead of drawing it again.

#include "lumenkit/lumenkit_export.h"

#include <QPixmap>

#include <functional>

class QPainter;
class QSize;
class QString;

namespace Lumenkit {

// The picture kept under `key`; when there is none, a picture of `size`
// logical pixels at pixel ratio `ratio` (cleared to transparent when
// `transparent`) is drawn by `draw`, kept and returned. The key must hold
// everything that changes the pixels, the size and ratio included.
LUMENKIT_EXPORT QPixmap keptPicture(const QString& key, const QSize& size, qreal ratio, bool transparent,
                                    const std::function<void(QPainter&)>& draw);

} // namespace Lumenkit
