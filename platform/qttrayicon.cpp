/*
 * Turns the activations Qt reports for a system tray icon into the clicked signal of TrayIcon,
 * adding the pointer's position.
 */
#include "platform/qttrayicon.h"

#include <QCursor>

namespace tess {

QtTrayIcon::QtTrayIcon(const QIcon& icon, const QString& toolTip)
    : m_icon(icon)
{
    m_icon.setToolTip(toolTip);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &QtTrayIcon::onActivated);
}

void QtTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // The activated signal carries only a reason, so the position is read here.
        emit clicked(TrayClick::Left, QCursor::pos());
        break;
    case QSystemTrayIcon::DoubleClick:
        emit clicked(TrayClick::DoubleClick, QCursor::pos());
        break;
    case QSystemTrayIcon::Context:
        emit clicked(TrayClick::Right, QCursor::pos());
        break;
    // Other reasons, such as a middle click, emit nothing.
    default:
        break;
    }
}

}  // namespace tess
