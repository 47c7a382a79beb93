#pragma once
// How a host form places its controls: by type name and property bag, as
// its construction code keeps them, and how a designer writes them back.

#include "lumenkit/lumenkit_export.h"
#include "lumenkit/propertybag.h"

#include <QString>

class QWidget;
class LumenButton;

namespace Lumenkit {

inline constexpr char LumenButtonTypeName[] = "Lumenkit.LumenButton";

// A control of the named type restored from bag, or nullptr when the type
// name is unknown. Type names are matched without regard to case.
LUMENKIT_EXPORT QWidget* createControl(const QString& typeName, const PropertyBag& bag,
                                       QWidget* parent);

// A LumenButton restored from bag (missing keys take their defaults).
LUMENKIT_EXPORT LumenButton* createButton(const PropertyBag& bag, QWidget* parent);

// A LumenButton newly placed in a designer: the container's background
// colour and font, BorderStyle 0, Focus false.
LUMENKIT_EXPORT LumenButton* placeNewButton(QWidget* parent);

// The bag of a button: its persisted keys, defaults left out.
LUMENKIT_EXPORT PropertyBag saveButton(const LumenButton& button);

// The bag of any control this library created; empty for other widgets.
LUMENKIT_EXPORT PropertyBag saveControl(const QWidget* control);

} // namespace Lumenkit
