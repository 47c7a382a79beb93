/*
 * Answers where the pointer and a widget are, both in global coordinates, so the two can be
 * compared directly.
 */
#include "lumenkit/pointerprobe.h"

#include <QCursor>
#include <QWidget>

namespace Lumenkit {

PointerProbe::~PointerProbe() = default;

QPoint SystemPointerProbe::pointerPosition() const
{
    return QCursor::pos();
}

ScreenRect SystemPointerProbe::windowRect(const QWidget& widget) const
{
    const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
    // A widget 80 wide at x 100 gives 180 on the right, one past its last pixel column.
    return ScreenRect{topLeft.x(), topLeft.y(), topLeft.x() + widget.width(),
                      topLeft.y() + widget.height()};
}

} // namespace Lumenkit
