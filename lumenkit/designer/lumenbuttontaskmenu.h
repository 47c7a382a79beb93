/*
 * Declares a factory through which Designer obtains the extension, and the extension itself, which
 * offers its actions for the one button given to its constructor.
 */
#pragma once
// The task menu of a LumenButton on a Designer form: its property page and
// its about box.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include <QPointer>

class QAction;
class LumenButton;

class LumenButtonTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    LumenButtonTaskMenu(LumenButton* button, QObject* parent);

    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    void openPropertyPage();

    // The pointer goes null when the button is deleted, so code run later by an action can test it
    // first.
    QPointer<LumenButton> m_button;
    QAction* m_editAction;
    QAction* m_aboutAction;
};

class LumenButtonTaskMenuFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    explicit LumenButtonTaskMenuFactory(QExtensionManager* parent = nullptr);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};
