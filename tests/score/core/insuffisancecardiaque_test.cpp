// Four-year heart-failure risk: points by sex, the bands on both sides of
// every limit, the BMI required for women only, and totals past the table.
#include "score/core/insuffisancecardiaque.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using tess::score::bandeInsuffisance;
using tess::score::CalculRIC;
using tess::score::InsuffisanceEntree;
using tess::score::Sexe;

// GoogleTest takes the suffix of each generated test from this lambda. The generic parameter lets
// it serve both suites below, as long as the case struct has a nom field. The names must be unique
// within a suite and hold only letters, digits and underscores.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// Positions in the answer lists, with yes first. The hypertension test numbers them the other way
// round, so these constants can't be shared with it.
constexpr int OUI = 0;
constexpr int NON = 1;

struct CasBande {
    const char* nom;
    Sexe sexe;
    int total;
    const char* bande;
};

class Bande : public testing::TestWithParam<CasBande> {};

TEST_P(Bande, SuitLesLimitesDuTableau) { EXPECT_EQ(bandeInsuffisance(GetParam().sexe, GetParam().total), GetParam().bande); }

// Each change of band is held by the total just below it and the total on it. Men move up at 5, 18
// and 22, women at 10, 18 and 21, so a total of 21 is "11-20 %" for a man but ">20 %" for a woman.
// The totals 37 and 40 are the all-yes sums of the next suite and must stay in the last band.
INSTANTIATE_TEST_SUITE_P(Limites, Bande,
                         testing::Values(CasBande{"homme_0", Sexe::Homme, 0, "<1 %"},
                                         CasBande{"homme_4", Sexe::Homme, 4, "<1 %"},
                                         CasBande{"homme_5", Sexe::Homme, 5, "1-10 %"},
                                         CasBande{"homme_17", Sexe::Homme, 17, "1-10 %"},
                                         CasBande{"homme_18", Sexe::Homme, 18, "11-20 %"},
                                         CasBande{"homme_21", Sexe::Homme, 21, "11-20 %"},
                                         CasBande{"homme_22", Sexe::Homme, 22, ">20 %"},
                                         CasBande{"homme_30", Sexe::Homme, 30, ">20 %"},
                                         CasBande{"homme_37_hors_table", Sexe::Homme, 37, ">20 %"},
                                         CasBande{"femme_9", Sexe::Femme, 9, "<1 %"},
                                         CasBande{"femme_10", Sexe::Femme, 10, "1-10 %"},
                                         CasBande{"femme_17", Sexe::Femme, 17, "1-10 %"},
                                         CasBande{"femme_18", Sexe::Femme, 18, "11-20 %"},
                                         CasBande{"femme_20", Sexe::Femme, 20, "11-20 %"},
                                         CasBande{"femme_21", Sexe::Femme, 21, ">20 %"},
                                         CasBande{"femme_30", Sexe::Femme, 30, ">20 %"},
                                         CasBande{"femme_40_hors_table", Sexe::Femme, 40, ">20 %"}),
                         nom);

struct CasEntree {
    const char* nom;
    InsuffisanceEntree entree;
    // One slot per item, in the order of the entry's fields after the sex. An empty slot means
    // that the item gave no points at all, which differs from an item worth 0.
    std::array<std::optional<int>, 8> points;
    int total;
    // Empty when no band may be given, even though the total is still a number.
    std::optional<std::string> risque;
};

class Entree : public testing::TestWithParam<CasEntree> {};

// The three checks are non-fatal, so a failing case shows its points, total and band together.
TEST_P(Entree, DonneLesPointsEtLaBande)
{
    const CasEntree& c = GetParam();
    const auto r = CalculRIC(c.entree);
    EXPECT_EQ(r.points, c.points);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.risque, c.risque);
}

constexpr std::nullopt_t X = std::nullopt;

// The total adds the filled slots: 5 + 5 + 8 = 18 gives "11-20 %". A man's BMI leaves its slot
// empty and doesn't hold back the band, while a woman without one keeps her total of 4 but gets no
// band. Index 5 gives a man 5 points for each of the two items after BMI, but lies outside the
// woman's lists, so both slots and the band are empty. For a woman, diabetes index 0 gives 6
// points, 1 gives 2 and 2 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, Entree,
    testing::Values(
        CasEntree{"homme_premiers_items", {Sexe::Homme, 0, X, 0, 0, NON, 1, NON, NON}, {0, X, 0, 0, 0, 0, 0, 0}, 0,
                  "<1 %"},
        CasEntree{"homme_imc_ignore", {Sexe::Homme, 0, 3, 0, 0, NON, 1, NON, NON}, {0, X, 0, 0, 0, 0, 0, 0}, 0,
                  "<1 %"},
        CasEntree{"homme_tout_oui_maximum",
                  {Sexe::Homme, 9, X, 5, 5, OUI, 0, OUI, OUI},
                  {9, X, 5, 5, 4, 1, 5, 8},
                  37,
                  ">20 %"},
        CasEntree{"homme_dix_huit", {Sexe::Homme, 5, X, 0, 0, NON, 1, OUI, OUI}, {5, X, 0, 0, 0, 0, 5, 8}, 18,
                  "11-20 %"},
        CasEntree{"femme_sans_imc_pas_de_bande",
                  {Sexe::Femme, 2, X, 1, 1, NON, 2, NON, NON},
                  {2, X, 1, 1, 0, 0, 0, 0},
                  4,
                  X},
        CasEntree{"femme_diabetique_valvulopathe",
                  {Sexe::Femme, 0, 0, 0, 0, NON, 1, OUI, NON},
                  {0, 0, 0, 0, 0, 2, 6, 0},
                  8,
                  "<1 %"},
        CasEntree{"femme_diabetique_sans_valvulopathie",
                  {Sexe::Femme, 0, 3, 2, 3, OUI, 0, NON, OUI},
                  {0, 3, 2, 3, 5, 6, 0, 6},
                  25,
                  ">20 %"},
        CasEntree{"femme_tout_oui_maximum",
                  {Sexe::Femme, 9, 3, 2, 3, OUI, 0, OUI, OUI},
                  {9, 3, 2, 3, 5, 6, 6, 6},
                  40,
                  ">20 %"},
        CasEntree{"femme_item_homme_hors_liste",
                  {Sexe::Femme, 0, 0, 5, 5, NON, 2, NON, NON},
                  {0, 0, X, X, 0, 0, 0, 0},
                  0,
                  X},
        CasEntree{"aucun_choix", {Sexe::Homme, X, X, X, X, X, X, X, X}, {X, X, X, X, X, X, X, X}, 0, X}),
    nom);

}  // namespace
