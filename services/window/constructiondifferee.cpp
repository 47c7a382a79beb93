/*
 * Runs a window's postponed construction once, on a direct call or from a zero-delay timer armed
 * by a paint event, whichever comes first.
 */
#include "services/window/constructiondifferee.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tess {

ConstructionDifferee::ConstructionDifferee(QWidget& fenetre, std::function<void()> construire)
    : QObject(&fenetre),
      m_fenetre(fenetre),
      m_construire(std::move(construire))
{
    m_fenetre.installEventFilter(this);
}

void ConstructionDifferee::construit()
{
    if (m_construite) return;
    // Set before the call, so that a request made while the part is being built returns at once
    // instead of building it again.
    m_construite = true;
    m_fenetre.removeEventFilter(this);
    m_construire();
}

void ConstructionDifferee::prevoit()
{
    if (m_construite || m_prevue) return;
    m_prevue = true;
    QTimer::singleShot(0, this, &ConstructionDifferee::construit);
}

bool ConstructionDifferee::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == &m_fenetre && evenement->type() == QEvent::Paint) prevoit();
    return false;
}

}  // namespace tess
