#pragma once
// Page 4: cardiovascular risk class of a hypertensive patient, from the
// pressure grade, the number of risk factors and three aggravating items.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tess::score {

struct HtaEntree {
    std::optional<int> pression;  // CboTA, 0 grade 1 .. 2 grade 3
    std::optional<int> facteurs;  // CboRisque, 0 "0" .. 3 "3 ou plus"
    std::optional<int> organesCibles;  // CboOC, 0 "non", 1 "oui"
    std::optional<int> diabete;        // CboDiabete
    std::optional<int> maladieCardioRenale;  // CboMCR
};

enum class ClasseRisque { Faible, Moyen, Eleve };

struct HtaResultat {
    ClasseRisque classe;
    std::string_view libelle;      // "Risque faible" ...
    std::uint32_t couleur;         // Windows colour &H00BBGGRR
    std::string_view commentaire;  // treatment advice of the class
};

// Nothing while a list has no choice (or an index lies outside its list).
std::optional<HtaResultat> RisqueHTA(const HtaEntree& entree);

}  // namespace tess::score
