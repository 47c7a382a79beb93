/*
 * Classifies a patient by table lookup: the pressure grade picks a row of the grid, the risk
 * factors and aggravating items pick a column, and the class found there picks the label, colour
 * and advice. Choices are checked against the sizes of the window's lists first, because they
 * serve directly as indexes.
 */
#include "score/core/risquehta.h"

#include "score/core/listes.h"

#include <array>
#include <cstddef>

namespace tess::score {
namespace {

// Indexed by the value of ClasseRisque, so the entries must stay in the order of the enumeration.
constexpr std::array<HtaResultat, 3> kClasses{{
    {ClasseRisque::Faible, "Risque faible", 0x0000C000,
     "Traitement après échec de 6 mois de mesures hygiéno-diététiques bien conduites."},
    {ClasseRisque::Moyen, "Risque moyen", 0x000080FF,
     "Traitement après échec de 1 à 3 mois de mesures hygiéno-diététiques bien conduites."},
    {ClasseRisque::Eleve, "Risque élevé", 0x000000FF,
     "Traitement à entreprendre sans tarder, et poursuite bien conduite des mesures hygiéno-diététiques."},
}};

// Class by pressure grade, for: aggravating, 1 or 2 factors, no factor.
constexpr std::array<std::array<ClasseRisque, 3>, 3> kGrille{{
    {ClasseRisque::Eleve, ClasseRisque::Moyen, ClasseRisque::Faible},
    {ClasseRisque::Eleve, ClasseRisque::Moyen, ClasseRisque::Moyen},
    {ClasseRisque::Eleve, ClasseRisque::Eleve, ClasseRisque::Eleve},
}};

bool dansListe(const std::optional<int>& index, std::size_t taille)
{
    return index && *index >= 0 && static_cast<std::size_t>(*index) < taille;
}

}  // namespace

std::optional<HtaResultat> RisqueHTA(const HtaEntree& e)
{
    const std::size_t oui = 1;  // "non" is item 0 of the yes/no lists of this page
    const std::size_t nonOui = listes::nonOui().size();
    if (!dansListe(e.pression, listes::pressionArterielle().size()) ||
        !dansListe(e.facteurs, listes::nombreFacteurs().size()) || !dansListe(e.organesCibles, nonOui) ||
        !dansListe(e.diabete, nonOui) || !dansListe(e.maladieCardioRenale, nonOui))
        return std::nullopt;

    // One "oui" is enough, and so is factor index 3, "3 ou plus".
    const bool aggravant = static_cast<std::size_t>(*e.organesCibles) == oui ||
                           static_cast<std::size_t>(*e.diabete) == oui ||
                           static_cast<std::size_t>(*e.maladieCardioRenale) == oui || *e.facteurs == 3;
    // Grade 1 (index 0) with no factor reads column 2, Faible; with two factors column 1, Moyen;
    // with diabetes column 0, Eleve.
    const std::size_t colonne = aggravant ? 0 : (*e.facteurs == 0 ? 2 : 1);
    const ClasseRisque classe = kGrille[static_cast<std::size_t>(*e.pression)][colonne];
    return kClasses[static_cast<std::size_t>(classe)];
}

}  // namespace tess::score
