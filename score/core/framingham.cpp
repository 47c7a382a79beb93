/*
 * Adds up the points of five list choices and turns the total into a risk text, then into a second
 * text divided by 1,5. CalculScoreRCV checks each index against its table, looks up the points for
 * the sex, and calls risqueFramingham and recalibre only when all five are present. The tables are
 * indexed by list position, so their order must match that of the lists shown to the user.
 */
#include "score/core/framingham.h"

#include "common/numbers.h"

#include <cstddef>

namespace tess::score {
namespace {

constexpr int kGroupes = 5;  // age groups 20-39, 40-49, 50-59, 60-69, 70-79

// One value per list item, except `tabac`, which holds a smoker's points for each age group.
struct TablesSexe {
    std::array<int, 10> age;
    std::array<std::array<int, kGroupes>, 5> cholesterol;  // [band][group]
    std::array<int, kGroupes> tabac;
    std::array<int, 5> pressionNonTraitee;
    std::array<int, 5> pressionTraitee;
};

constexpr TablesSexe kHomme{
    {-9, -4, 0, 3, 6, 8, 10, 11, 12, 13},
    {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 0}, {7, 5, 3, 1, 0}, {9, 6, 4, 2, 1}, {11, 8, 5, 3, 1}}},
    {8, 5, 3, 1, 1},
    {0, 0, 1, 1, 2},
    {0, 1, 2, 2, 3},
};

constexpr TablesSexe kFemme{
    {-7, -3, 0, 3, 6, 8, 10, 12, 14, 16},
    {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 1}, {8, 6, 4, 2, 1}, {11, 8, 5, 3, 2}, {13, 10, 7, 4, 2}}},
    {9, 7, 4, 2, 1},
    {0, 1, 2, 3, 4},
    {0, 3, 4, 5, 6},
};

// Same for both sexes. The list starts with the highest HDL, which takes a point away.
constexpr std::array<int, 4> kHdl{-1, 0, 1, 2};

// Risk texts by total: the first total of the table, then one text per point.
struct TableRisque {
    int premierTotal;  // totals below it read "< 1 %"
    std::array<std::string_view, 18> textes;  // from premierTotal; past the end "=>30 %"
    // Number of texts filled in. The array is longer, and its unused places are empty, so this
    // count and not the array size must bound the lookup.
    int nombre;
};

// Totals 0 to 16 have a text; 17 and above read "=>30 %".
constexpr TableRisque kRisqueHomme{
    0,
    {"1 %", "1 %", "1 %", "1 %", "1 %", "2 %", "2 %", "3 %", "4 %", "5 %", "6 %", "8 %", "10 %", "12 %",
     "16 %", "20 %", "25 %"},
    17,
};

// Totals 9 to 24 have a text; 25 and above read "=>30 %".
constexpr TableRisque kRisqueFemme{
    9,
    {"1 %", "1 %", "1 %", "1 %", "2 %", "2 %", "3 %", "4 %", "5 %", "6 %", "8 %", "11 %", "14 %", "17 %",
     "22 %", "27 %"},
    16,
};

const TablesSexe& tables(Sexe sexe) { return sexe == Sexe::Homme ? kHomme : kFemme; }

// The index when it lies inside a list of `taille` items.
std::optional<std::size_t> dansListe(std::optional<int> index, std::size_t taille)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= taille) return std::nullopt;
    return static_cast<std::size_t>(*index);
}

std::string_view sansEspaces(std::string_view texte)
{
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    return texte;
}

}  // namespace

std::string risqueFramingham(Sexe sexe, int total)
{
    const TableRisque& table = sexe == Sexe::Homme ? kRisqueHomme : kRisqueFemme;
    if (total < table.premierTotal) return "< 1 %";
    const int rang = total - table.premierTotal;
    if (rang >= table.nombre) return "=>30 %";
    return std::string(table.textes[static_cast<std::size_t>(rang)]);
}

// Takes the text apart and rebuilds it: "< 1 %" loses its sign and "%", 1 / 1,5 is formatted as
// 0,67, and the result is "<0,67 %". In the same way "=>30 %" gives "=>20,00 %".
std::string recalibre(std::string_view risque)
{
    const bool inferieur = risque.starts_with('<');
    const bool superieur = risque.starts_with('=');
    std::string_view nombre = risque;
    if (nombre.ends_with('%')) nombre.remove_suffix(1);
    // Drops both characters of "=>"; the size test covers a text made of "=" alone.
    if (nombre.starts_with('=')) nombre.remove_prefix(nombre.size() < 2 ? nombre.size() : 2);
    if (nombre.starts_with('<') || nombre.starts_with('>')) nombre.remove_prefix(1);
    const auto valeur = num::parseNumber(sansEspaces(nombre));
    if (!valeur) return {};
    const std::string quotient = num::format0_00(*valeur / 1.5) + " %";
    if (inferieur) return "<" + quotient;
    if (superieur) return "=>" + quotient;
    return quotient;
}

FraminghamResultat CalculScoreRCV(const FraminghamEntree& entree)
{
    const TablesSexe& t = tables(entree.sexe);
    FraminghamResultat r;

    const auto age = dansListe(entree.age, t.age.size());
    // Two age items share a group: items 0 and 1 (20-34, 35-39) give group 0, items 8 and 9 give
    // group 4.
    const auto groupe = age ? std::optional<std::size_t>(*age / 2) : std::nullopt;
    const auto cholesterol = dansListe(entree.cholesterol, t.cholesterol.size());
    const auto hdl = dansListe(entree.hdl, kHdl.size());
    const auto tabac = dansListe(entree.tabac, 2);
    const auto pression = dansListe(entree.pression, t.pressionTraitee.size());

    if (age) r.points[0] = t.age[*age];
    if (groupe && cholesterol) r.points[1] = t.cholesterol[*cholesterol][*groupe];
    if (hdl) r.points[2] = kHdl[*hdl];
    // A non-smoker gets 0 points, a real value that counts as answered, but still needs an age.
    if (groupe && tabac) r.points[3] = *tabac == 1 ? t.tabac[*groupe] : 0;
    if (pression) r.points[4] = entree.traitee ? t.pressionTraitee[*pression] : t.pressionNonTraitee[*pression];

    bool complet = true;
    for (const auto& p : r.points) {
        // The total also sums an incomplete entry, so it can be shown as choices are made; only
        // the risk waits for all five.
        r.total += p.value_or(0);
        complet = complet && p.has_value();
    }
    if (complet) {
        r.risque = risqueFramingham(entree.sexe, r.total);
        r.risqueRecalibre = recalibre(*r.risque);
    }
    return r;
}

}  // namespace tess::score
