#pragma once
// The 16 x 15 toolbox image of LumenButton: black letters "XP" on white in a
// dark red (#800000) frame, shown by a designer's widget box and as the
// about box's icon.

#include "lumenkit/lumenkit_export.h"

#include <QImage>
#include <QPixmap>

namespace Lumenkit {

LUMENKIT_EXPORT QImage toolboxImage();

} // namespace Lumenkit
