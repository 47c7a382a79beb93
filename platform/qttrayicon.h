/*
 * Wraps a QSystemTrayIcon behind the TrayIcon interface: calls are forwarded to it, and its
 * activations come back through onActivated as clicked signals.
 */
#pragma once
// The tray icon of a desktop with a notification area (QSystemTrayIcon).

#include <QSystemTrayIcon>

#include "platform/trayicon.h"

namespace tess {

class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    QtTrayIcon(const QIcon& icon, const QString& toolTip);

    void show() override { m_icon.show(); }
    void hide() override { m_icon.hide(); }
    bool isVisible() const override { return m_icon.isVisible(); }
    void setToolTip(const QString& text) override { m_icon.setToolTip(text); }
    QString toolTip() const override { return m_icon.toolTip(); }
    void setIcon(const QIcon& icon) override { m_icon.setIcon(icon); }

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    // Held by value, so it goes with this object; it stays invisible until show().
    QSystemTrayIcon m_icon;
};

}  // namespace tess
