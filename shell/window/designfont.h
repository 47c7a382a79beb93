#pragma once
// The fonts the windows were designed with, and the metric-compatible
// families that stand in for them on a Linux desktop (Liberation, or the
// URW fonts of Ghostscript), so that texts keep the width they were laid
// out for.

#include <QFont>

namespace tess {

enum class DesignFamily { TimesNewRoman, Arial, ComicSans, MsSansSerif };

QFont designFont(DesignFamily family, double points, bool bold = false);

}  // namespace tess
