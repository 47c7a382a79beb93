/*
 * Draws a relief around a control and shifts the control while it is shown pressed. EffetRelief
 * measures the control, computes the geometry in twips, puts back the control pressed before,
 * pushes the new one if sunken, then places itself and repaints. Positions are computed in twips
 * and converted to pixels for moving and painting.
 */
#include "services/window/effetrelief.h"

#include <QApplication>
#include <QPainter>

#include "platform/twips.h"

namespace tess {

namespace {

constexpr int kFrameMarginTwips = 50;
constexpr int kPressShiftTwips = 20;
const QColor kCalendarDark(150, 150, 150);
const QColor kCalendarLight(250, 250, 250);
const QColor kOrdinaryLight(240, 240, 240);

QRect toTwips(const QRect& pixels)
{
    return {pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()), pixelsToTwips(pixels.width()),
            pixelsToTwips(pixels.height())};
}

}  // namespace

ReliefGeometry computeRelief(const QRect& controlTwips, ReliefState state, ReliefColours colours,
                             const QColor& greyText)
{
    ReliefGeometry g;
    // A control at (1000, 500) of 600 x 300 gives a shape at (950, 450) of 700 x 400; line1 runs
    // to (1650, 450) and line2 down to (950, 840).
    g.shape = QRect(controlTwips.x() - kFrameMarginTwips, controlTwips.y() - kFrameMarginTwips,
                    controlTwips.width() + 2 * kFrameMarginTwips,
                    controlTwips.height() + 2 * kFrameMarginTwips);
    const int left = g.shape.x();
    const int top = g.shape.y();
    g.line1 = QLine(left, top, left + g.shape.width(), top);
    g.line2 = QLine(left, top, left, top + g.shape.height() - 10);

    // The two states use the same pair of colours, swapped: raised has light lines on a dark
    // border, sunken the reverse.
    const bool calendar = colours == ReliefColours::CalendarLabel;
    if (state == ReliefState::Raised) {
        g.border = calendar ? kCalendarDark : greyText;
        g.lines = calendar ? kCalendarLight : kOrdinaryLight;
    } else {
        g.border = calendar ? kCalendarLight : kOrdinaryLight;
        g.lines = calendar ? kCalendarDark : greyText;
    }
    return g;
}

ReliefFrame::ReliefFrame(QWidget* surface)
    : QWidget(surface)
{
    setObjectName(QStringLiteral("ReliefFrame"));
    // Drawing only: the mouse goes on to the controls below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ReliefFrame::releasePressed()
{
    // The pointer is null if the control was destroyed meanwhile. The shift is subtracted from the
    // present position, so a control moved by a layout since then keeps its new place.
    if (m_pressed)
        m_pressed->move(m_pressed->pos() - m_pressShift);
    m_pressed = nullptr;
    m_pressShift = {};
}

void ReliefFrame::EffetRelief(QWidget* control, ReliefState state, ReliefColours colours)
{
    // Without a control nothing changes: the frame shown and the control pressed stay as they are.
    if (!control)
        return;
    const QColor greyText = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // The frame is placed where the control is at this moment, before it
    // is put back or pushed.
    const QRect controlInSurface(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    m_geometry = computeRelief(toTwips(controlInSurface), state, colours, greyText);

    releasePressed();
    if (state == ReliefState::Sunken) {
        const int shift = twipsToPixels(kPressShiftTwips);
        m_pressShift = QPoint(shift, shift);
        control->move(control->pos() + m_pressShift);
        m_pressed = control;
    }

    // One pixel more on the right and below, so that the shape's border
    // and the lines drawn on its edges are inside this widget.
    const QRect shape = m_geometry.shape;
    setGeometry(twipsToPixels(shape.x()), twipsToPixels(shape.y()),
                twipsToPixels(shape.width()) + 1, twipsToPixels(shape.height()) + 1);
    // stackUnder works between siblings only. For a control nested deeper, the frame keeps its
    // present place in the stacking order.
    if (control->parentWidget() == parentWidget())
        stackUnder(control);
    show();
    update();
}

void ReliefFrame::paintEvent(QPaintEvent*)
{
    // The widget's origin is the shape's corner, so only lengths are read from the geometry. The
    // lines come after the border and cover its top and left sides, which leaves the border's
    // colour on the right and at the bottom.
    QPainter painter(this);
    const int width = twipsToPixels(m_geometry.shape.width());
    const int height = twipsToPixels(m_geometry.shape.height());
    painter.setPen(QPen(m_geometry.border, 1));
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(QPen(m_geometry.lines, 1));
    painter.drawLine(0, 0, width, 0);
    painter.drawLine(0, 0, 0, twipsToPixels(m_geometry.shape.height() - 10));
}

}  // namespace tess
