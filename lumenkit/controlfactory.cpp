/*
 * Builds LumenButtons from a property bag or with a container's initial values, and writes them
 * back to a bag. Each new button gets either ReadProperties or InitProperties straight after
 * construction.
 */
#include "lumenkit/controlfactory.h"

#include "lumenkit/lumenbutton.h"

namespace Lumenkit {

QWidget* createControl(const QString& typeName, const PropertyBag& bag, QWidget* parent)
{
    if (typeName.compare(QLatin1String(LumenButtonTypeName), Qt::CaseInsensitive) == 0)
        return createButton(bag, parent);
    return nullptr;
}

LumenButton* createButton(const PropertyBag& bag, QWidget* parent)
{
    auto* button = new LumenButton(parent);
    button->ReadProperties(bag);
    return button;
}

LumenButton* placeNewButton(QWidget* parent)
{
    auto* button = new LumenButton(parent);
    button->InitProperties();
    return button;
}

PropertyBag saveButton(const LumenButton& button)
{
    PropertyBag bag;
    button.WriteProperties(bag);
    return bag;
}

PropertyBag saveControl(const QWidget* control)
{
    // The cast gives null for a null pointer as well as for another widget type, so both yield an
    // empty bag.
    if (const auto* button = qobject_cast<const LumenButton*>(control))
        return saveButton(*button);
    return PropertyBag();
}

} // namespace Lumenkit
