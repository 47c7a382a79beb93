#pragma once
// Small pieces the calculator windows build their controls from: a
// LumenButton showing a caption, and the numeric entry of the value boxes
// (a typed "." becomes the decimal comma, Enter is ignored).

#include "lumenkit/propertybag.h"

#include <QString>

class LumenButton;
class QLineEdit;
class QWidget;

namespace tess {

// The frame of a toolbar calculator: its title and a close box, no
// minimise or maximise button.
inline constexpr Qt::WindowFlags kCadreCalculatrice = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The calculators' plain caption button (bold caption on the button face).
LumenButton* creeBoutonEtiquette(QWidget* parent, const char* nom, const QString& legende,
                                 const QString& nomAccessible = {});

// A button of the window's own look, from its property bag, named for the
// code; read by its caption as it changes, `nomAccessible` ("&" left out)
// being its description; a button without caption is read `nomAccessible`.
LumenButton* creeBouton(QWidget* parent, const char* nom, const Lumenkit::PropertyBag& sac,
                        const QString& nomAccessible = {});

// A caption button (blue look, bold), named for the code, read by its caption.
LumenButton* creeBoutonLegende(QWidget* parent, const char* nom, const QString& legende,
                               const QString& nomAccessible = {});

// From now on a "." typed in `boite` is written as "," and Enter does
// nothing; every other key is the box's own.
void installeSaisieDecimale(QLineEdit& boite);

}  // namespace tess
