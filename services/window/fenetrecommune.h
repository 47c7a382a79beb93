#pragma once
// What the windows of both programs do alike around their own controls:
// their help topics, Escape and F1, their opening (name and title, size,
// place on the screen, the colour their buttons take from a gradient
// background), their activation, and the leaving of a toolbar calculator.
// A window calls these from its constructor, its Load and its close; keys
// and activations are followed by small objects the window owns.

#include "services/window/scalingfactors.h"

#include <QColor>

#include <functional>
#include <initializer_list>
#include <optional>

class LumenButton;
class QImage;
class QScreen;
class QString;
class QWidget;

namespace tess {

class Platform;
class ShellServices;

// The topic `sujet` of the main program's help book, as a page (F1, a
// help button), or as a pop-up beside `controle` (what's this).
void montreSujetAide(Platform& platform, int sujet);
void montreAideContextuelle(Platform& platform, int sujet, QWidget& controle);

// Who paints the background of a window.
enum class FondFenetre {
    Qt,                // the window's colour, filled by Qt
    PeintParLaFenetre, // its paintEvent covers every pixel (no fill first)
};

// The first lines of a calculator's construction: its name for the code,
// its title, deleted when closed.
void prepareCalculatrice(QWidget& fenetre, const char* nom, const QString& titre, FondFenetre fond);

// From now on Escape and F1 pressed in `fenetre` without modifier, and
// taken by none of its controls, are answered here; other keys go on as
// before. F1 shows the topic `sujetAide` gives of the main program's help
// book, asked at each press so that it may follow the page shown; without
// it F1 is left alone. Escape does `echap`, or closes the window.
void installeTouchesFenetre(QWidget& fenetre, Platform& platform, std::function<int()> sujetAide = {},
                            std::function<void()> echap = {});

// Calls `activation` (the window's Form_Activate) each time `fenetre`
// becomes the active window again after another one was: at its first
// showing, and on coming back from another window or program. Its own
// message and input boxes, pop-up menus and tooltips coming and going do
// not count, nor does leaving for no window at all.
void surActivation(QWidget& fenetre, std::function<void()> activation);

// Scales `fenetre` to its screen unless the reduced-size option is on, then
// fixes it at its size. Returns the factors applied, when it was scaled.
std::optional<ScalingFactors> fixeTailleOuverture(QWidget& fenetre, ShellServices& services);

// Centres `fenetre` on the free area of `ecran` (its own screen when not
// given); the last step of every opening.
void centreSurEcran(QWidget& fenetre, const QScreen* ecran);
void centreSurEcran(QWidget& fenetre);

// Each button takes the colour of `fond` behind its centre, or `uni` when
// no gradient was painted (`fond` null).
void fondDesBoutons(std::initializer_list<LumenButton*> boutons, const QImage& fond, const QColor& uni);

// A toolbar calculator leaves: minimised, and the main window shown again
// when it is in its normal state (not when it was in the tray or minimised).
void quitteCalculatrice(QWidget& fenetre, ShellServices& services);

}  // namespace tess
