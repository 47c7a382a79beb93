/*
 * Builds a LumenButton from its property bag through the control factory, then sets on it what the
 * caller passes apart from the bag: name, fixed size and accessible name.
 */
#include "score/window/boutons.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "services/window/annonce.h"

namespace tess::score {

LumenButton* placeBouton(const char* nom, const Lumenkit::PropertyBag& sac, QWidget* parent, QSize taille,
                         const QString& nomAccessible)
{
    QWidget* controle = Lumenkit::createControl(QString::fromLatin1(Lumenkit::LumenButtonTypeName), sac, parent);
    auto* bouton = qobject_cast<LumenButton*>(controle);
    // The cast gives null for a missing control or one of another class; deleting null does
    // nothing, so both cases end with createButton.
    if (!bouton) {
        delete controle;
        bouton = Lumenkit::createButton(sac, parent);
    }
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setFixedSize(taille);
    bouton->setFocusPolicy(Qt::StrongFocus);
    if (!nomAccessible.isEmpty()) {
        tess::annonceBouton(*bouton, nomAccessible);
        bouton->setToolTip(nomAccessible);
    }
    return bouton;
}

}  // namespace tess::score
