#pragma once
// For the window tests: a calculator shown and given the keyboard focus.

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tess::calobs::test {

// Shows a calculator window and gives it the keyboard focus, as a click on
// it would; false when the window never got it.
inline bool montreEtActive(QWidget* fenetre)
{
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre)) return false;
    fenetre->windowHandle()->requestActivate();
    return QTest::qWaitFor([fenetre] { return QGuiApplication::focusWindow() == fenetre->windowHandle(); });
}

}  // namespace tess::calobs::test
