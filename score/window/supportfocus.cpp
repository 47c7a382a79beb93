#include "score/window/supportfocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace tess::score {

SupportFocus::SupportFocus(QWidget* fenetre)
    : QObject(fenetre), m_fenetre(fenetre), m_cmdFocus(new QPushButton(fenetre))
{
    m_cmdFocus->setObjectName(QStringLiteral("CmdFocus"));
    m_cmdFocus->setAccessibleName(QStringLiteral("Début du formulaire"));
    m_cmdFocus->setFixedSize(10, 10);
    m_cmdFocus->setFocusPolicy(Qt::NoFocus);  // given by the window only: Tab never lands out of sight
    // Key and mouse events go to the child under the pointer or with the
    // focus, so they are watched at the application's level.
    QCoreApplication::instance()->installEventFilter(this);
}

void SupportFocus::sortDeLaVue() { m_cmdFocus->move(-1000, -1000); }

void SupportFocus::reprend()
{
    if (m_dernierEvenementClavier) return;
    m_cmdFocus->setFocus(Qt::OtherFocusReason);
}

bool SupportFocus::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    const bool clavier = type == QEvent::KeyPress;
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (clavier || souris) {
        auto* widget = qobject_cast<QWidget*>(objet);
        if (widget && (widget == m_fenetre || m_fenetre->isAncestorOf(widget))) m_dernierEvenementClavier = clavier;
    }
    return QObject::eventFilter(objet, evenement);
}

}  // namespace tess::score
