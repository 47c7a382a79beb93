/*
 * Creates the calculators' buttons and filters the typing in their numeric boxes. The two caption
 * helpers fill a property bag and hand it to creeBouton, which creates the button, names it and
 * sets its accessible text. The numeric entry is an event filter whose parent is the box, so it
 * lasts as long as the box does.
 */
#include "services/window/controlescalcul.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "services/window/annonce.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tess {
namespace {

class SaisieDecimale : public QObject {
public:
    explicit SaisieDecimale(QLineEdit& boite) : QObject(&boite), m_boite(boite) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_boite || event->type() != QEvent::KeyPress) return false;
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Returning true ends the event here: the box emits no returnPressed, and the key does not
        // go on to the window, where it could press a default button.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) return true;
        // The text is compared, not the key, so the keypad's point is caught too. insert()
        // replaces the selection and writes at the cursor as typing does: 3.5 typed gives 3,5.
        if (touche->text() == QLatin1String(".")) {
            m_boite.insert(QStringLiteral(","));
            return true;
        }
        return false;
    }

private:
    QLineEdit& m_boite;
};

}  // namespace

LumenButton* creeBouton(QWidget* parent, const char* nom, const Lumenkit::PropertyBag& sac,
                        const QString& nomAccessible)
{
    LumenButton* bouton = Lumenkit::createButton(sac, parent);
    bouton->setObjectName(QLatin1String(nom));
    // A button showing a caption is read by that caption, as it changes, and
    // `nomAccessible` tells what it does; a picture is read by that name.
    if (!nomAccessible.isEmpty()) annonceBouton(*bouton, nomAccessible);
    return bouton;
}

LumenButton* creeBoutonEtiquette(QWidget* parent, const char* nom, const QString& legende,
                                 const QString& nomAccessible)
{
    return creeBouton(parent, nom,
                      {{QStringLiteral("Caption"), legende},
                       {QStringLiteral("Style"), int(Lumenkit::Etiquette)},
                       {QStringLiteral("FontBold"), true}},
                      nomAccessible);
}

LumenButton* creeBoutonLegende(QWidget* parent, const char* nom, const QString& legende,
                               const QString& nomAccessible)
{
    return creeBouton(parent, nom,
                      {{QStringLiteral("Caption"), legende},
                       {QStringLiteral("Style"), int(Lumenkit::BleuEtiquette)},
                       {QStringLiteral("BorderStyle"), int(Lumenkit::FixedSingle)},
                       {QStringLiteral("FontBold"), true}},
                      nomAccessible);
}

void installeSaisieDecimale(QLineEdit& boite) { boite.installEventFilter(new SaisieDecimale(boite)); }

}  // namespace tess
