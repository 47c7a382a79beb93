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

void couleurTexte(QWidget* widget, ColorRef texte)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, couleur(texte));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, couleur(texte).darker(130));
    widget->setPalette(palette);
}

}  // namespace tess::score::couleurs
