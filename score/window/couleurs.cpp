#include "score/window/couleurs.h"

#include <QPalette>
#include <QWidget>

namespace tess::score::couleurs {

QColor couleur(ColorRef ref) { return Lumenkit::toQColor(ref); }

void peint(QWidget* widget, ColorRef fond, ColorRef texte)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, couleur(fond));
    palette.setColor(QPalette::WindowText, couleur(texte));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

// A text's colour, and the darker one it takes when disabled.
void ecris(QPalette& palette, ColorRef texte)
{
    palette.setColor(QPalette::WindowText, couleur(texte));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, couleur(texte).darker(130));
}

}  // namespace

void peintPage(QWidget* page, ColorRef fond, ColorRef texte)
{
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, couleur(fond));
    ecris(palette, texte);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
}

void couleurTexte(QWidget* widget, ColorRef texte)
{
    // A control of its page's text colour takes the page's palette as it
    // is: setting the same colours again costs a palette of its own,
    // resolved and sent to it, for the same pixels.
    const QPalette& actuelle = widget->palette();
    const QColor voulue = couleur(texte);
    if (actuelle.color(QPalette::Active, QPalette::WindowText) == voulue &&
        actuelle.color(QPalette::Inactive, QPalette::WindowText) == voulue &&
        actuelle.color(QPalette::Disabled, QPalette::WindowText) == voulue.darker(130))
        return;
    QPalette palette = actuelle;
    ecris(palette, texte);
    widget->setPalette(palette);
}

}  // namespace tess::score::couleurs
