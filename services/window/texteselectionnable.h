#pragma once
// A label whose text the user may select, to copy a result. Qt gives such a
// label a text document of its own, which it lays out and paints far more
// slowly than plain text; here the label gets it only once the mouse comes
// over it or the keyboard brings the focus to it, which is before any
// selection can start. It looks the same either way.

#include <Qt>

class QLabel;

namespace tess {

// `selection`: Qt::TextSelectableByMouse, with Qt::TextSelectableByKeyboard
// or not. The label takes the click focus at once, as Qt gives it; a focus
// policy set after this call stays.
void rendTexteSelectionnable(QLabel& label, Qt::TextInteractionFlags selection);

}  // namespace tess
