#pragma once
// EffetRelief: the raised or sunken 3-D frame drawn around a control under
// the mouse (the toolbar and labels of the main window, the two command
// labels of the pregnancy calendar). One ReliefFrame per window stands for
// its frame shape and two lines; it remembers the control shown pressed.

#include <QColor>
#include <QLine>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tess {

enum class ReliefState { Raised, Sunken };
// The calendar labels use their own pale greys; every other control the
// ordinary colours.
enum class ReliefColours { Ordinary, CalendarLabel };

// The frame around a control at controlTwips (all in twips).
struct ReliefGeometry {
    QRect shape;      // 50 twips outside the control on every side
    QLine line1;      // along the top of the shape
    QLine line2;      // down its left side, 10 twips short
    QColor border;    // of the shape
    QColor lines;     // of both lines
};

// `greyText` is the system colour of greyed text.
ReliefGeometry computeRelief(const QRect& controlTwips, ReliefState state, ReliefColours colours,
                             const QColor& greyText);

class ReliefFrame : public QWidget {
    Q_OBJECT
public:
    // The frame lives among the controls of `surface`, hidden at first.
    explicit ReliefFrame(QWidget* surface);

    // Shows the frame around `control` (a child of the surface): raised,
    // or sunken with the control pushed 20 twips down and right. The
    // control shown pressed before, if any, is put back first, so two
    // sunken calls in a row shift by 20 twips, not 40.
    void EffetRelief(QWidget* control, ReliefState state,
                     ReliefColours colours = ReliefColours::Ordinary);

    bool isPressed() const { return !m_pressed.isNull(); }
    const ReliefGeometry& geometryShown() const { return m_geometry; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void releasePressed();

    ReliefGeometry m_geometry;
    QPointer<QWidget> m_pressed;  // the control shown pressed, if any
    QPoint m_pressShift;          // in pixels, undone on release
};

}  // namespace tess
