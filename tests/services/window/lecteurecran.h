#pragma once
// What a screen reader and the keyboard get of a window, for the window
// tests of both programs: every label and button the eye sees must be read
// as it shows (a value label by its value, a button by its caption, a
// picture button by its tip), and Tab must reach only what the eye sees.

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/lumenbuttonaccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tess::test {

// "&Fermer" as the eye reads it; rich text as plain text; spaces as one.
inline QString lisible(const QString& texte, bool richeAdmis)
{
    QString plain = richeAdmis && Qt::mightBeRichText(texte) ? QTextDocumentFragment::fromHtml(texte).toPlainText()
                                                             : texte;
    return Lumenkit::plainCaption(plain.replace(QLatin1Char('\n'), QLatin1Char(' '))).simplified();
}

inline QString lu(QWidget* w, QAccessible::Text quoi)
{
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? lisible(iface->text(quoi), false) : QString();
}

inline QString designe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// What the eye sees of a label or a button, and whether it is a picture
// that its tip describes; empty for anything else.
struct Affiche {
    QString texte;
    bool image = false;
};

inline Affiche affiche(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return {lisible(label->text(), label->textFormat() != Qt::PlainText), false};
    QString legende;
    if (auto* bouton = qobject_cast<LumenButton*>(w)) {
        const bool image = bouton->Style() == Lumenkit::Image || bouton->Style() == Lumenkit::BleuImage;
        if (!image) legende = Lumenkit::plainCaption(bouton->Caption());
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
        legende = lisible(bouton->text(), false);
    } else {
        return {};
    }
    // "<", ">>": a sign drawn on the button is a picture, read by its tip.
    const bool signe = std::none_of(legende.cbegin(), legende.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    return signe ? Affiche{lisible(w->toolTip(), true), true} : Affiche{legende, false};
}

// Each visible label and button of `fenetre` whose name and value do not
// hold what it shows, one line each ("" when all are read right).
inline QStringList nonLus(QWidget& fenetre)
{
    QStringList fautes;
    const auto widgets = fenetre.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != &fenetre || !w->isVisibleTo(&fenetre)) continue;
        const Affiche a = affiche(w);
        const QString nom = lu(w, QAccessible::Name);
        const QString valeur = lu(w, QAccessible::Value);
        if (a.image && (nom.isEmpty() || !nom.contains(a.texte)))
            fautes << QStringLiteral("%1, image de bulle \"%2\", lu \"%3\"").arg(designe(w), a.texte, nom);
        else if (!a.texte.isEmpty() && !nom.contains(a.texte) && !valeur.contains(a.texte))
            fautes << QStringLiteral("%1 montre \"%2\", lu \"%3\"").arg(designe(w), a.texte, nom);
    }
    return fautes;
}

// Shows `fenetre` and gives it the keyboard, as a click on it does;
// nullptr when it never got it.
inline QWidget* montreEtActive(QWidget* fenetre)
{
    if (!fenetre) return nullptr;
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre)) return nullptr;
    fenetre->windowHandle()->requestActivate();
    const bool active =
        QTest::qWaitFor([fenetre] { return QGuiApplication::focusWindow() == fenetre->windowHandle(); });
    return active ? fenetre : nullptr;
}

// Presses Tab round the whole chain of the active `fenetre`; each widget
// Tab gives the focus to must be seen: shown, not covered by another one.
inline QStringList tabHorsDeVue(QWidget& fenetre)
{
    QStringList fautes;
    const int tours = fenetre.findChildren<QWidget*>().size() + 1;
    for (int i = 0; i < tours; ++i) {
        if (QWidget* avant = QApplication::focusWidget(); avant && avant->window() == &fenetre)
            QTest::keyClick(avant, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &fenetre) break;
        const QPoint centre = focus->mapTo(&fenetre, focus->rect().center());
        QWidget* dessus = fenetre.childAt(centre);
        const bool vu = focus->isVisibleTo(&fenetre) && dessus &&
                        (dessus == focus || focus->isAncestorOf(dessus) || dessus->isAncestorOf(focus));
        if (!vu) {
            const QString faute = designe(focus) + QStringLiteral(" prend le clavier sans être vu");
            if (!fautes.contains(faute)) fautes << faute;
        }
    }
    return fautes;
}

}  // namespace tess::test
