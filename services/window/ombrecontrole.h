#pragma once
// OmbreControle: the outline of a control's rectangle drawn behind it,
// offset right and down, so that it shows as a shadow. The shadow follows
// the control when it moves, changes size, shows or hides.

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tess {

// The outline, in the control's parent coordinates (pixels): top-left at
// the control's top-left + offset, width and height those of the control.
QRect shadowOutline(const QRect& control, int offsetTwips);

class ControlShadow : public QWidget {
    Q_OBJECT
public:
    ControlShadow(QWidget* control, int offsetTwips, const QColor& colour);

    QWidget* control() const { return m_control; }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_control;
    int m_offsetTwips;
    QColor m_colour;
};

// Draws (or moves and recolours) the shadow of `control`, which must have
// a parent window. Returns the shadow, owned by that parent.
ControlShadow* OmbreControle(QWidget& control, int offsetTwips, const QColor& colour);

}  // namespace tess
