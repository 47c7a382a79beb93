// FrmChoix: the icon in the notification area and its menu.

#include "shell/window/frmchoix.h"

#include "platform/platform.h"
#include "platform/trayicon.h"
#include "shell/window/mainmenus.h"

#include <QAction>
#include <QMenu>

namespace tess {

bool FrmChoix::trayUsable() const { return m_platform.isTrayAvailable() && !m_trayFailed; }

// The icon is made the first time it is shown: most practitioners never use
// the tray, and the start-up need not pay for it.
bool FrmChoix::showTrayIcon()
{
    if (!m_trayIcon) {
        m_trayIcon = m_platform.createTrayIcon(windowIcon(), QString::fromUtf8(TrayTip));
        if (!m_trayIcon) {
            m_trayFailed = true;  // from now on, the task bar instead
            return false;
        }
        connect(m_trayIcon.get(), &TrayIcon::clicked, this, &FrmChoix::trayIcon_Clicked);
    }
    m_trayIcon->show();
    return true;
}

void FrmChoix::removeTrayIcons()
{
    if (m_trayIcon)
        m_trayIcon->hide();
    if (m_notes.removeTrayIcon)
        m_notes.removeTrayIcon();
}

void FrmChoix::trayIcon_Clicked(TrayClick click, QPoint where)
{
    switch (click) {
    case TrayClick::Left:
        showMainWindow();
        break;
    case TrayClick::DoubleClick:
        mnuAPropos_Click();
        break;
    case TrayClick::Right: {
        QMenu* popup = m_menus->menu(QStringLiteral("mnuFlottant"));
        popup->setDefaultAction(m_menus->action(QStringLiteral("mnuAProposF")));
        popup->popup(where);
        break;
    }
    }
}

// Said once per run: the practitioner asked for the tray and gets the task bar.
void FrmChoix::tellNoTrayOnce()
{
    if (m_noTrayTold)
        return;
    m_noTrayTold = true;
    m_platform.messageBox(QStringLiteral("Ce bureau n'a pas de zone de notification : Orvane se "
                                         "réduira dans la barre des tâches au lieu de se cacher "
                                         "près de l'horloge."),
                          MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace tess
