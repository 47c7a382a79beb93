#pragma once
// Small builders shared by the pages: pick-only lists filled from the item
// tables of the computations, captions, points labels and option pairs.

#include "lumenkit/colorref.h"
#include "score/core/listes.h"

#include <array>
#include <optional>
#include <string>

#include <QString>

class QButtonGroup;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace tess::score {

QString depuisUtf8(const std::string& texte);
QString depuisUtf8(std::string_view texte);

// A pick-only list named `nom`, filled with `items`, without a choice.
QComboBox* listeDeroulante(const char* nom, listes::Items items, QWidget* parent);
// Empties the list and fills it again, without a choice.
void remplis(QComboBox* liste, listes::Items items);
// The index of the chosen item, or nothing.
std::optional<int> choix(const QComboBox* liste);

// A caption in the given colour; `pour` becomes its buddy (screen readers
// then name the control by the caption).
QLabel* libelle(const QString& texte, Lumenkit::ColorRef couleur, QWidget* parent, QWidget* pour = nullptr);
// A result label: centred, bold, large when `grand`, in the given colour.
QLabel* resultat(const char* nom, const QString& nomAccessible, Lumenkit::ColorRef couleur, QWidget* parent,
                 bool grand = true);

// The bottom row of a page: `gauche` (if any) at the left, and at the right
// the reset button `raz` under its "RAZ" caption, written in `couleur`.
QHBoxLayout* rangeeDuBas(QWidget* gauche, QWidget* raz, Lumenkit::ColorRef couleur, QWidget* page);

// Two option buttons in their own exclusive group, bold italic.
struct PaireOptions {
    std::array<QRadioButton*, 2> options{};
    QButtonGroup* groupe = nullptr;
    // Clears both options (an exclusive group cannot do it by itself).
    void efface() const;
};
PaireOptions paireOptions(const char* nom, const QString& premier, const QString& second,
                          Lumenkit::ColorRef couleur, QWidget* parent);

}  // namespace tess::score
