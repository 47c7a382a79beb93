/*
 * Draws a one-pixel outline in a sibling widget stacked just under its control. The shadow filters
 * the control's events, and a move, resize, show or hide runs follow(), which takes geometry,
 * stacking and visibility afresh from the control. OmbreControle deletes any shadow the control
 * already has before making the new one.
 */
#include "services/window/ombrecontrole.h"

#include <QEvent>
#include <QPainter>

#include "platform/twips.h"

namespace tess {

QRect shadowOutline(const QRect& control, int offsetTwips)
{
    const int offset = twipsToPixels(offsetTwips);
    return {control.x() + offset, control.y() + offset, control.width(), control.height()};
}

ControlShadow::ControlShadow(QWidget* control, int offsetTwips, const QColor& colour)
    : QWidget(control->parentWidget()), m_control(control), m_offsetTwips(offsetTwips), m_colour(colour)
{
    setObjectName(QStringLiteral("Ombre_") + control->objectName());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    follow();
}

void ControlShadow::follow()
{
    if (!m_control)
        return;
    setGeometry(shadowOutline(m_control->geometry(), m_offsetTwips));
    stackUnder(m_control);
    // isVisibleTo disregards whether the parent itself is shown, so a shadow made before its
    // window opens is not left hidden.
    setVisible(m_control->isVisibleTo(parentWidget()));
    update();
}

bool ControlShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ControlShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the size given: in a widget 100 wide, 99
    // fills columns 0 to 99.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

ControlShadow* OmbreControle(QWidget& control, int offsetTwips, const QColor& colour)
{
    QWidget* parent = control.parentWidget();
    if (!parent)
        return nullptr;
    // The list is separate from the parent's own children, so deleting a shadow does not disturb
    // the loop.
    const auto shadows = parent->findChildren<ControlShadow*>(Qt::FindDirectChildrenOnly);
    for (ControlShadow* shadow : shadows) {
        if (shadow->control() == &control)
            delete shadow;  // drawn again with the new offset and colour
    }
    return new ControlShadow(&control, offsetTwips, colour);
}

}  // namespace tess
