/*
 * Computes a heart-failure point total and its risk band for one sex. CalculRIC checks each choice
 * against the length of the list for that sex, converts it to points, and calls bandeInsuffisance
 * once every required item is present. The lists in listes.cpp therefore decide both which indexes
 * are valid and, for several items, the points themselves.
 */
#include "score/core/insuffisancecardiaque.h"

#include "score/core/listes.h"

#include <cstddef>

namespace tess::score {
namespace {

struct PointsSexe {
    int hvg;
    std::array<int, 3> diabete;  // by item; men use the first two
    int valvulopathie;
    int coronaire;
    int limiteFaible;  // first total of "1-10 %"
    int limiteMoyen;   // first total of "11-20 %"
    int limiteEleve;   // first total of ">20 %"
};

constexpr PointsSexe kHomme{4, {1, 0, 0}, 5, 8, 5, 18, 22};
// The first two diabetes items both mean "oui" for a woman, without valve disease (6 points) and
// with it (2 points).
constexpr PointsSexe kFemme{5, {6, 2, 0}, 6, 6, 10, 18, 21};

std::optional<int> dansListe(std::optional<int> index, std::size_t taille)
{
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= taille) return std::nullopt;
    return index;
}

// Points of a yes/no list whose item 0 is "oui".
std::optional<int> siOui(std::optional<int> index, int points)
{
    const auto i = dansListe(index, listes::ouiNon().size());
    if (!i) return std::nullopt;
    return *i == 0 ? points : 0;
}

}  // namespace

// Each limit opens its band: for a man 4 gives "<1 %", 5 to 17 "1-10 %", 18 to 21 "11-20 %" and 22
// or more ">20 %".
std::string bandeInsuffisance(Sexe sexe, int total)
{
    const PointsSexe& p = sexe == Sexe::Homme ? kHomme : kFemme;
    if (total < p.limiteFaible) return "<1 %";
    if (total < p.limiteMoyen) return "1-10 %";
    if (total < p.limiteEleve) return "11-20 %";
    return ">20 %";
}

InsuffisanceResultat CalculRIC(const InsuffisanceEntree& e)
{
    const bool homme = e.sexe == Sexe::Homme;
    const PointsSexe& p = homme ? kHomme : kFemme;
    InsuffisanceResultat r;

    // The age, BMI, pressure and heart-rate points are the item's index.
    r.points[0] = dansListe(e.age, listes::ageInsuffisance().size());
    // For a man the place stays empty even if an index is given, so it adds nothing to the total.
    if (!homme) r.points[1] = dansListe(e.imc, listes::imc().size());
    r.points[2] = dansListe(e.pas, listes::pasInsuffisance(e.sexe).size());
    r.points[3] = dansListe(e.frequence, listes::frequenceCardiaque(e.sexe).size());
    r.points[4] = siOui(e.hvg, p.hvg);
    if (const auto d = dansListe(e.diabete, listes::diabeteInsuffisance(e.sexe).size()))
        r.points[5] = p.diabete[static_cast<std::size_t>(*d)];
    r.points[6] = siOui(e.valvulopathie, p.valvulopathie);
    r.points[7] = siOui(e.coronaire, p.coronaire);

    bool complet = true;
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        r.total += r.points[i].value_or(0);
        // Index 1 is the BMI, whose absence must not block a man's result.
        const bool requis = i != 1 || !homme;
        if (requis && !r.points[i]) complet = false;
    }
    if (complet) r.risque = bandeInsuffisance(e.sexe, r.total);
    return r;
}

}  // namespace tess::score
