#pragma once
// For the calculator window tests: a window shown and given the keyboard
// focus, and the bench every such test holds.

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

#include "fauxshell.h"
#include "platform/scriptedplatform.h"

#include <QDateTime>
#include <QPointer>

#include <memory>

namespace tess::calobs::test {

// What every calculator window test holds: the scripted platform at a fixed
// moment, a fake main window, and the window under test once opened. The
// test class derives from it beside QObject and calls prepare / libere from
// its init / cleanup slots.
template <typename Fenetre>
class BancFenetre {
protected:
    void prepare(const QDateTime& maintenant = QDateTime(QDate(2013, 2, 16), QTime(10, 20, 30)))
    {
        m_platform = std::make_unique<ScriptedPlatform>();
        m_platform->setNow(maintenant);
        m_shell = std::make_unique<FauxShell>(*m_platform);
    }
    void libere()
    {
        delete m_fenetre.data();
        m_shell.reset();
        m_platform.reset();
    }
    Fenetre* ouvrir()
    {
        m_fenetre = new Fenetre(*m_platform, *m_shell);
        return montreEtActive(m_fenetre) ? m_fenetre.data() : nullptr;
    }

    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FauxShell> m_shell;
    QPointer<Fenetre> m_fenetre;
};

}  // namespace tess::calobs::test
