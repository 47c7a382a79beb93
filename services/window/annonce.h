#pragma once
// What a screen reader reads of the values a window shows. A label bound to
// a field is read "<field> : <what it shows>", kept as its text changes
// (the name is built when the reader asks, so no text change is missed); a
// button is read by its caption, as it changes, its purpose going to the
// description.

#include <QString>

class QCalendarWidget;
class QWidget;

namespace tess {

// `valeur` (a QLabel) is read "<champ> : <its text>[ <unite>]", "<champ>"
// alone while it shows nothing, its field's name or `attente` (the text it
// shows before any result, "Indice RD"). Called again, it renames the field.
void annonceValeur(QWidget& valeur, const QString& champ, const QString& unite = {},
                   const QString& attente = {});

// `bouton` (any button) is read by its caption, whatever it becomes, and a
// screen reader tells `role` as its description; a button showing a picture
// or a sign ("<", ">>") is read `role`. Call it once the caption is set.
void annonceBouton(QWidget& bouton, const QString& role);

// The month arrows of a calendar, pictures without a tip of their own, are
// read "Afficher le mois précédent" and "Afficher le mois suivant" (and
// shown so as their tip): they change the month shown, not the day chosen,
// and a window's own month buttons that do more are named apart.
void annonceCalendrier(QCalendarWidget& calendrier);

}  // namespace tess
