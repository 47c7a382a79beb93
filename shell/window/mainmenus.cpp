/*
 * Turns the rows of the menu table into Qt menus and actions, and indexes them by control name.
 * The constructor goes through the table once, finds each row's parent among the menus already
 * made, then applies shortcut and flags. A submenu is entered in both indexes, through its title
 * action and as a menu; other entries are only in the action index.
 */
#include "shell/window/mainmenus.h"

#include "shell/window/menutable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tess {

MainMenus::MainMenus(QMenuBar& bar, QWidget& owner)
{
    for (const MenuEntryRow& entry : mainMenuTable()) {
        const QString name = QString::fromUtf8(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        const QString parentName = QString::fromUtf8(entry.parent);
        // Only menus from earlier rows can be found here, so a parent's row must come before those
        // of its children.
        QMenu* parent = parentName.isEmpty() ? nullptr : m_menus.value(parentName);
        Q_ASSERT(parentName.isEmpty() || parent);

        QAction* action = nullptr;
        if (entry.flags & Submenu) {
            QMenu* menu = nullptr;
            if (entry.flags & DetachedPopup)
                menu = new QMenu(caption, &owner);
            else if (parent)
                menu = parent->addMenu(caption);
            else
                menu = bar.addMenu(caption);
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            // A separator has no branch for the bar, so its row must name a parent.
            action = parent->addSeparator();
        } else if (parent) {
            action = parent->addAction(caption);
        } else {
            action = bar.addAction(caption);  // a title that acts when clicked
        }
        action->setObjectName(name);
        if (entry.shortcut[0] != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        action->setCheckable(entry.flags & Checkable);
        action->setChecked(entry.flags & Checked);
        action->setEnabled(!(entry.flags & Disabled));
        action->setVisible(!(entry.flags & Hidden));
        m_actions.insert(name, action);
    }
}

QAction* MainMenus::action(const QString& name) const
{
    // value() gives null for an unknown name, which the assertion reports in builds that keep
    // assertions.
    QAction* found = m_actions.value(name);
    Q_ASSERT_X(found, "MainMenus::action", qPrintable(name));
    return found;
}

QMenu* MainMenus::menu(const QString& name) const { return m_menus.value(name); }

QAction* MainMenus::addNamedEntry(QMenu& menu, const QString& caption)
{
    QString text = caption;
    // Qt shows "&&" as one ampersand: "Tom & Co" is stored as "Tom && Co" and reads as typed.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return menu.addAction(text);
}

}  // namespace tess
