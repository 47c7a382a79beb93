// The note's menu ("Réduire", "Effacer", "Toujours visible"), opened by the
// right button or the menu key.

#include "desk/postit/postitwindow.h"

#include "desk/postit/postitdesk.h"
#include "platform/platform.h"
#include "services/window/premierplan.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace tess::postit {

void PostItWindow::createMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuPostIt"));
    connect(m_menu->addAction(QStringLiteral("Réduire")), &QAction::triggered, this,
            &PostItWindow::mnuReduire_Click);
    connect(m_menu->addAction(QStringLiteral("Effacer")), &QAction::triggered, this,
            &PostItWindow::mnuEffacer_Click);
    m_alwaysVisible = m_menu->addAction(QStringLiteral("Toujours visible"));
    m_alwaysVisible->setCheckable(true);
    connect(m_alwaysVisible, &QAction::triggered, this, &PostItWindow::mnuToujours_Click);
    // Once the menu is gone, the note goes back to its own stacking.
    connect(m_menu, &QMenu::aboutToHide, &m_desk, &PostItDesk::applyAlwaysVisible, Qt::QueuedConnection);
}

QAction* PostItWindow::noteMenuAction(const QString& caption) const
{
    for (QAction* action : m_menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

void PostItWindow::popUpMenu(QPoint where)
{
    if (isVisible())
        PremierPlan(*this, kParmiLesFenetres);
    m_menu->popup(where);
}

void PostItWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        popUpMenu(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

// The menu key opens the note menu too, at the note's corner.
void PostItWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard && !m_editing)
        popUpMenu(mapToGlobal(QPoint(0, 0)));
}

void PostItWindow::mnuReduire_Click()
{
    reduce();
    m_desk.setTrayToggle(false);
}

void PostItWindow::mnuEffacer_Click()
{
    if (m_desk.platform().messageBox(QStringLiteral("Effacer le Post-It ?"), MessageButtons::YesNo,
                                     MessageIcon::Question) != MessageAnswer::Yes)
        return;
    clearShown();
    mnuReduire_Click();
    NoteRecord& record = m_desk.record(m_index);
    record.text.clear();
    record.date.reset();
    m_desk.saveTexts();
}

void PostItWindow::mnuToujours_Click()
{
    // The check mark has already turned with the click.
    m_desk.record(m_index).alwaysVisible = m_alwaysVisible->isChecked() ? -1 : -2;
    m_desk.applyAlwaysVisible();
    m_desk.saveSettings();
}

}  // namespace tess::postit
