#pragma once
// Page 1: count of cardiovascular risk factors, the LDL-cholesterol target
// that goes with it, and the advice text once an LDL value is entered.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tess::score {

// The LDL value as the practitioner typed it (after the point-to-comma
// correction) and its value in g/l.
struct TauxLdl {
    std::string texte;
    double grammesParLitre = 0;
};

struct FacteursLdlEntree {
    // Chk(0) personal history (secondary prevention), Chk(1)..Chk(6) risk
    // factors, Chk(7) protective HDL > 0,60 g/l.
    std::array<bool, 8> coches{};
    std::optional<TauxLdl> taux;
};

// The advice text, lines separated by CR LF.
std::string ScoreRisque(const FacteursLdlEntree& entree);

// Number of risk factors of primary prevention, 0 to 6.
int nombreFacteurs(const std::array<bool, 8>& coches);

// Reading of the answer to "Taux de LDL-C en unités classiques :".
struct LectureTaux {
    enum class Etat { Vide, Valide, Erreur };
    Etat etat = Etat::Vide;
    TauxLdl taux;  // meaningful when Valide
};

// Spaces around are dropped; a "." as second character becomes "," (1.45);
// the rest must be a number with a decimal comma, above zero.
LectureTaux lireTauxLdl(std::string_view saisie);

}  // namespace tess::score
