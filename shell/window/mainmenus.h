#pragma once
// Builds the menus of the main window from the menu table and finds their
// entries by control name.

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tess {

class MainMenus {
public:
    // Fills `bar`; the detached pop-ups are owned by `owner`.
    MainMenus(QMenuBar& bar, QWidget& owner);

    // The entry (or the title action of a menu) named `name`; never null
    // for a name of the table.
    QAction* action(const QString& name) const;
    // The menu named `name`, or null when it is not a menu.
    QMenu* menu(const QString& name) const;

    // An entry added to `menu` that shows `caption` as it is written: an
    // "&" in a name the user gave never becomes an access key.
    static QAction* addNamedEntry(QMenu& menu, const QString& caption);

private:
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
};

}  // namespace tess
