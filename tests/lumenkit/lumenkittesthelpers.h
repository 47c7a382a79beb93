#pragma once
// Shared by the Lumenkit tests: a pointer probe the test moves by hand,
// mouse events sent straight to a button, and a one-line description of a
// look ("O#005AAA F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-") that tables compare.

#include "lumenkit/buttonlook.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/pointerprobe.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>

namespace LumenkitTest {

struct FakeProbe : Lumenkit::PointerProbe
{
    QPoint pointer;
    Lumenkit::ScreenRect window{100, 200, 165, 222}; // a 65 x 22 control
    QPoint pointerPosition() const override { return pointer; }
    Lumenkit::ScreenRect windowRect(const QWidget&) const override { return window; }
};

inline QString hex(Lumenkit::ColorRef c)
{
    const QColor q = Lumenkit::toQColor(c);
    return QStringLiteral("#%1%2%3")
        .arg(q.red(), 2, 16, QLatin1Char('0'))
        .arg(q.green(), 2, 16, QLatin1Char('0'))
        .arg(q.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

inline QString line(const char* name, const Lumenkit::LineLook& l)
{
    return QString::fromLatin1(name) + (l.visible ? hex(l.color) : QStringLiteral("-"));
}

// Outline, fill and the four lines as they show (hidden ones as "-").
inline QString describe(const Lumenkit::ButtonLook& look)
{
    QStringList parts;
    parts << (look.face.outline ? QStringLiteral("O") + hex(look.face.outlineColor)
                                : QStringLiteral("O-"));
    parts << (look.face.filled ? QStringLiteral("F") + hex(look.face.fillColor)
                               : QStringLiteral("Fnone"));
    parts << line("C", look.lineC) << line("1", look.line1) << line("2", look.line2)
          << line("3", look.line3);
    return parts.join(QLatin1Char(' '));
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, mods);
    QCoreApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget* w, QPointF pos, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void release(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

} // namespace LumenkitTest
