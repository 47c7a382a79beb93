#pragma once
// What a screen reader sees of a LumenButton: a push button named by its
// caption (access-key marker removed) or, for a picture button, by the
// name or tooltip its host gives it, with a Press action that clicks it.

#include "lumenkit/lumenkit_export.h"

#include <QAccessibleWidget>

class LumenButton;

namespace Lumenkit {

class LUMENKIT_EXPORT LumenButtonAccessible : public QAccessibleWidget
{
public:
    explicit LumenButtonAccessible(QWidget* widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    LumenButton* button() const;
};

// "&Nouvelle mesure ?" -> "Nouvelle mesure ?"; "&&" gives one "&" and the
// line feed of a two-line caption becomes a space.
LUMENKIT_EXPORT QString plainCaption(const QString& caption);

// Registers the interface with QAccessible (once per process).
LUMENKIT_EXPORT void installLumenButtonAccessibility();

} // namespace Lumenkit
