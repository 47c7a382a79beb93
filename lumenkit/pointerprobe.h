#pragma once
// The two system queries of the hover poll and of the release: where the
// pointer is and where the control's window lies on the screen. A test
// replaces them to drive the control without a real mouse.

#include "lumenkit/lumenkit_export.h"

#include <QPoint>

class QWidget;

namespace Lumenkit {

// A window rectangle in screen pixels. Right and Bottom are the first
// column and row outside the window.
struct ScreenRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Right and bottom edges count as inside, as the release and poll
    // rules of the button want it.
    bool containsInclusive(QPoint p) const
    {
        return left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom;
    }
};

class LUMENKIT_EXPORT PointerProbe
{
public:
    virtual ~PointerProbe();
    virtual QPoint pointerPosition() const = 0;
    virtual ScreenRect windowRect(const QWidget& widget) const = 0;
};

// The real pointer (QCursor::pos) and the widget's geometry on screen.
class LUMENKIT_EXPORT SystemPointerProbe : public PointerProbe
{
public:
    QPoint pointerPosition() const override;
    ScreenRect windowRect(const QWidget& widget) const override;
};

} // namespace Lumenkit
