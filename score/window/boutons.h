#pragma once
// Places a LumenButton on a page from the property bag its form keeps, as
// every window of the programs does.

#include "lumenkit/propertybag.h"

#include <QSize>
#include <QString>

class LumenButton;
class QWidget;

namespace tess::score {

// The button named `nom` (its object name), restored from `sac`, of the
// given size in pixels. `nomAccessible` is what a screen reader says of a
// picture button; caption buttons are read by their caption.
LumenButton* placeBouton(const char* nom, const Lumenkit::PropertyBag& sac, QWidget* parent, QSize taille,
                         const QString& nomAccessible = {});

}  // namespace tess::score
