/*
 * Adds a property page and an about box to a button's context menu in Qt Designer. The factory
 * creates a menu object when the extension manager asks for one, and that object owns its two
 * actions. The property page works on the clicked button together with the other selected
 * LumenButtons.
 */
#include "lumenbuttontaskmenu.h"

#include "propertypagedialog.h"

#include "lumenkit/lumenbutton.h"

#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

#include <QAction>

LumenButtonTaskMenu::LumenButtonTaskMenu(LumenButton* button, QObject* parent)
    : QObject(parent)
    , m_button(button)
    , m_editAction(new QAction(QStringLiteral("Propriétés du bouton..."), this))
    , m_aboutAction(new QAction(QStringLiteral("À propos de LumenButton..."), this))
{
    connect(m_editAction, &QAction::triggered, this, &LumenButtonTaskMenu::openPropertyPage);
    connect(m_aboutAction, &QAction::triggered, this, [this] {
        if (m_button)
            m_button->ShowAboutBox();
    });
}

QAction* LumenButtonTaskMenu::preferredEditAction() const
{
    return m_editAction;
}

QList<QAction*> LumenButtonTaskMenu::taskActions() const
{
    return {m_editAction, m_aboutAction};
}

void LumenButtonTaskMenu::openPropertyPage()
{
    if (!m_button)
        return;
    // The clicked button first, then the other LumenButtons of the selection.
    QList<LumenButton*> selection{m_button};
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(m_button);
    if (form) {
        QDesignerFormWindowCursorInterface* cursor = form->cursor();
        for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
            // Selected widgets of other types cast to null and are left out. With A, B and C
            // selected and B clicked, the list becomes B, A, C.
            auto* other = qobject_cast<LumenButton*>(cursor->selectedWidget(i));
            if (other && other != m_button)
                selection << other;
        }
    }
    // Outside a form window form is null, and the button's own window becomes the dialog's parent.
    PropertyPageDialog dialog(selection, form, form ? form->window() : m_button->window());
    dialog.exec();
}

LumenButtonTaskMenuFactory::LumenButtonTaskMenuFactory(QExtensionManager* parent)
    : QExtensionFactory(parent)
{
}

QObject* LumenButtonTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                     QObject* parent) const
{
    // The manager can ask for other kinds of extension too; null tells it that this factory has
    // none to offer.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (auto* button = qobject_cast<LumenButton*>(object))
        return new LumenButtonTaskMenu(button, parent);
    return nullptr;
}
