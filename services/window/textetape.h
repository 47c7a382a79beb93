#pragma once
// The text of a plain-text box as it stands, for writing back to a file.
// QPlainTextEdit::toPlainText() turns every non-breaking space (U+00A0, a
// character of Windows-1252 that French puts before "!" and in "26,50 €")
// into a plain space: a note only looked at would come back changed.

#include <QString>

class QPlainTextEdit;

namespace tess {

// Lines separated by "\n", every other character as the box holds it.
QString texteTape(const QPlainTextEdit& boite);

}  // namespace tess
