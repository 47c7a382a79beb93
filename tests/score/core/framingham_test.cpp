// Framingham ten-year score: points, totals, risk texts and the risk
// divided by 1,5. The reference tables below are copied from the ATP III
// tables (NIH publication 01-3305) as checked in the project's reference
// notes, not from the code under test.
#include "score/core/framingham.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using tess::score::CalculScoreRCV;
using tess::score::FraminghamEntree;
using tess::score::recalibre;
using tess::score::risqueFramingham;
using tess::score::Sexe;

// Test rows are named after their case.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// --- Risk table: both sides of every step -------------------------------

struct CasRisque {
    // Used as the test name through the lambda above, so it must be unique in its suite.
    const char* nom;
    Sexe sexe;
    int total;
    const char* risque;
    // The text expected once the percentage in risque is divided by 1,5.
    const char* recalibre;
};

class RisqueParTotal : public testing::TestWithParam<CasRisque> {};

TEST_P(RisqueParTotal, DonneLeTexteDuTableau)
{
    const CasRisque& c = GetParam();
    EXPECT_EQ(risqueFramingham(c.sexe, c.total), c.risque);
    // Works from the expected text, not from the one just returned, so an error in the risk table
    // doesn't also show up as an error in the division.
    EXPECT_EQ(recalibre(c.risque), c.recalibre);
}

// Totals 0 to 4 share 1 % and 5 to 6 share 2 %; from 7 to 16 each total has its own step, and from
// 17 on the text stays at "=>30 %". The lowest row is the smallest total the points allow: -9 for
// age and -1 for HDL make -10. Recalibrated values have two decimals and a comma: 16 / 1,5 =
// 10,666... gives "10,67 %".
INSTANTIATE_TEST_SUITE_P(
    Hommes, RisqueParTotal,
    testing::Values(CasRisque{"moins_10", Sexe::Homme, -10, "< 1 %", "<0,67 %"},
                    CasRisque{"moins_1", Sexe::Homme, -1, "< 1 %", "<0,67 %"},
                    CasRisque{"zero", Sexe::Homme, 0, "1 %", "0,67 %"},
                    CasRisque{"quatre", Sexe::Homme, 4, "1 %", "0,67 %"},
                    CasRisque{"cinq", Sexe::Homme, 5, "2 %", "1,33 %"},
                    CasRisque{"six", Sexe::Homme, 6, "2 %", "1,33 %"},
                    CasRisque{"sept", Sexe::Homme, 7, "3 %", "2,00 %"},
                    CasRisque{"huit", Sexe::Homme, 8, "4 %", "2,67 %"},
                    CasRisque{"neuf", Sexe::Homme, 9, "5 %", "3,33 %"},
                    CasRisque{"dix", Sexe::Homme, 10, "6 %", "4,00 %"},
                    CasRisque{"onze", Sexe::Homme, 11, "8 %", "5,33 %"},
                    CasRisque{"douze", Sexe::Homme, 12, "10 %", "6,67 %"},
                    CasRisque{"treize", Sexe::Homme, 13, "12 %", "8,00 %"},
                    CasRisque{"quatorze", Sexe::Homme, 14, "16 %", "10,67 %"},
                    CasRisque{"quinze", Sexe::Homme, 15, "20 %", "13,33 %"},
                    CasRisque{"seize", Sexe::Homme, 16, "25 %", "16,67 %"},
                    CasRisque{"dix_sept", Sexe::Homme, 17, "=>30 %", "=>20,00 %"},
                    CasRisque{"vingt_huit", Sexe::Homme, 28, "=>30 %", "=>20,00 %"}),
    nom);

// Women reach 1 % only at 9 points and the last step at 25. The same total therefore reads
// differently by sex: 15 is "20 %" for a man and "3 %" for a woman. The lowest reachable total is
// -7 - 1 = -8.
INSTANTIATE_TEST_SUITE_P(
    Femmes, RisqueParTotal,
    testing::Values(CasRisque{"moins_8", Sexe::Femme, -8, "< 1 %", "<0,67 %"},
                    CasRisque{"huit", Sexe::Femme, 8, "< 1 %", "<0,67 %"},
                    CasRisque{"neuf", Sexe::Femme, 9, "1 %", "0,67 %"},
                    CasRisque{"douze", Sexe::Femme, 12, "1 %", "0,67 %"},
                    CasRisque{"treize", Sexe::Femme, 13, "2 %", "1,33 %"},
                    CasRisque{"quatorze", Sexe::Femme, 14, "2 %", "1,33 %"},
                    CasRisque{"quinze", Sexe::Femme, 15, "3 %", "2,00 %"},
                    CasRisque{"seize", Sexe::Femme, 16, "4 %", "2,67 %"},
                    CasRisque{"dix_sept", Sexe::Femme, 17, "5 %", "3,33 %"},
                    CasRisque{"dix_huit", Sexe::Femme, 18, "6 %", "4,00 %"},
                    CasRisque{"dix_neuf", Sexe::Femme, 19, "8 %", "5,33 %"},
                    CasRisque{"vingt", Sexe::Femme, 20, "11 %", "7,33 %"},
                    CasRisque{"vingt_et_un", Sexe::Femme, 21, "14 %", "9,33 %"},
                    CasRisque{"vingt_deux", Sexe::Femme, 22, "17 %", "11,33 %"},
                    CasRisque{"vingt_trois", Sexe::Femme, 23, "22 %", "14,67 %"},
                    CasRisque{"vingt_quatre", Sexe::Femme, 24, "27 %", "18,00 %"},
                    CasRisque{"vingt_cinq", Sexe::Femme, 25, "=>30 %", "=>20,00 %"},
                    CasRisque{"trente_cinq", Sexe::Femme, 35, "=>30 %", "=>20,00 %"}),
    nom);

// --- Recalibrated text from any risk text --------------------------------

struct CasRecalibre {
    // Test name of the row, read by the same lambda as in the other suites.
    const char* nom;
    const char* risque;
    const char* attendu;
};

class Recalibre : public testing::TestWithParam<CasRecalibre> {};

// Covers texts that no total produces, which the rows above can't reach.
TEST_P(Recalibre, DiviseParUnEtDemi)
{
    EXPECT_EQ(recalibre(GetParam().risque), GetParam().attendu);
}

// The sign before the number is kept and the space after it is not: "< 1 %" gives "<0,67 %". A
// text without a number gives an empty string, even when it has a sign or a percent mark. A whole
// result keeps its decimals: 27 / 1,5 is written "18,00 %".
INSTANTIATE_TEST_SUITE_P(Textes, Recalibre,
                         testing::Values(CasRecalibre{"inferieur_a_un", "< 1 %", "<0,67 %"},
                                         CasRecalibre{"superieur_a_trente", "=>30 %", "=>20,00 %"},
                                         CasRecalibre{"vingt_sept", "27 %", "18,00 %"},
                                         CasRecalibre{"vide", "", ""},
                                         CasRecalibre{"sans_nombre", "=>", ""},
                                         CasRecalibre{"lettres", "abc %", ""}),
                         nom);

// --- Points against the reference tables ----------------------------------

struct Reference {
    // Points by position in the age list. The tables that depend on age are coarser: two
    // neighbouring ages share one of five groups.
    std::array<int, 10> age;
    std::array<std::array<int, 5>, 5> cholesterol;  // [band][age group]
    // Points of a smoker by age group; a non-smoker has 0 at any age.
    std::array<int, 5> tabac;
    // Points by blood pressure band without treatment; paTraitee holds those for the same bands
    // under treatment.
    std::array<int, 5> paNonTraitee;
    std::array<int, 5> paTraitee;
};

// Values follow the order of the fields in Reference. To read a cell: band 3 of cholesterol in the
// youngest group is cholesterol[3][0] = 9, and in the oldest cholesterol[3][4] = 1.
constexpr Reference kHommes{{-9, -4, 0, 3, 6, 8, 10, 11, 12, 13},
                            {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 0}, {7, 5, 3, 1, 0}, {9, 6, 4, 2, 1}, {11, 8, 5, 3, 1}}},
                            {8, 5, 3, 1, 1},
                            {0, 0, 1, 1, 2},
                            {0, 1, 2, 2, 3}};
// Same layout as kHommes, so one loop checks both sexes; only the points differ.
constexpr Reference kFemmes{{-7, -3, 0, 3, 6, 8, 10, 12, 14, 16},
                            {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 1}, {8, 6, 4, 2, 1}, {11, 8, 5, 3, 2}, {13, 10, 7, 4, 2}}},
                            {9, 7, 4, 2, 1},
                            {0, 1, 2, 3, 4},
                            {0, 3, 4, 5, 6}};
// Kept out of Reference because the HDL points are the same for both sexes. The first band takes a
// point away, which is how a total can go below the age points.
constexpr std::array<int, 4> kHdl{-1, 0, 1, 2};

class PointsDeReference : public testing::TestWithParam<Sexe> {};

// Walks through all the complete entries for one sex: 10 ages x 5 cholesterol x 4 HDL x 2 smoking
// x 5 pressure x 2 treatment = 4000 combinations.
TEST_P(PointsDeReference, ChaqueCombinaisonSuitLesTablesAtpIII)
{
    const Sexe sexe = GetParam();
    const Reference& ref = sexe == Sexe::Homme ? kHommes : kFemmes;
    for (int age = 0; age < 10; ++age)
        for (int ct = 0; ct < 5; ++ct)
            for (int hdl = 0; hdl < 4; ++hdl)
                for (int tabac = 0; tabac < 2; ++tabac)
                    for (int pa = 0; pa < 5; ++pa)
                        for (bool traitee : {false, true}) {
                            const auto r = CalculScoreRCV({sexe, age, ct, hdl, tabac, pa, traitee});
                            // Integer division pairs the ages: 0 and 1 are group 0, 8 and 9 are
                            // group 4.
                            const int groupe = age / 2;
                            // The order must match that of r.points: age, cholesterol, HDL,
                            // smoking, blood pressure. For a man at age 3, cholesterol 2, HDL 3,
                            // smoking and in treated band 4, it is 3 + 5 + 2 + 5 + 3 = 18.
                            const int attendus[5] = {ref.age[age], ref.cholesterol[ct][groupe], kHdl[hdl],
                                                     tabac ? ref.tabac[groupe] : 0,
                                                     traitee ? ref.paTraitee[pa] : ref.paNonTraitee[pa]};
                            int total = 0;
                            for (int i = 0; i < 5; ++i) {
                                // ASSERT stops at the first wrong combination; a single bad cell
                                // would otherwise be reported many times over. An absent point
                                // also fails, since an empty optional never equals a number.
                                ASSERT_EQ(r.points[i], attendus[i]) << "P" << i + 1 << " age " << age << " ct " << ct;
                                total += attendus[i];
                            }
                            ASSERT_EQ(r.total, total);
                            // Relies on risqueFramingham(), whose steps are checked by
                            // RisqueParTotal, so only the link between total and text is tested
                            // here.
                            ASSERT_EQ(r.risque, risqueFramingham(sexe, total));
                        }
}

INSTANTIATE_TEST_SUITE_P(Sexes, PointsDeReference, testing::Values(Sexe::Homme, Sexe::Femme),
                         [](const auto& info) { return info.param == Sexe::Homme ? "hommes" : "femmes"; });

// --- Whole entries, as the page is filled ---------------------------------

struct CasEntree {
    const char* nom;
    // Indexes into the lists of the page, in the order sex, age, cholesterol, HDL, smoking, blood
    // pressure, then the treatment flag.
    FraminghamEntree entree;
    // nullopt where no points can be given, which is not the same as 0 points.
    std::array<std::optional<int>, 5> points;
    // Sum of the points that are present, so it has a value even for an incomplete entry.
    int total;
    // nullopt as long as one of the five points is missing; the same holds for recalibre.
    std::optional<std::string> risque;
    std::optional<std::string> recalibre;
};

class Entree : public testing::TestWithParam<CasEntree> {};

TEST_P(Entree, DonneLesPointsEtLeRisque)
{
    const CasEntree& c = GetParam();
    const auto r = CalculScoreRCV(c.entree);
    EXPECT_EQ(r.points, c.points);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.risque, c.risque);
    EXPECT_EQ(r.risqueRecalibre, c.recalibre);
}

// In the partial row 10 + 2 + 2 = 14 is shown, but no risk. Cholesterol and smoking give nothing
// without an age, because their points depend on the age group. An index outside its list, such as
// -1 for cholesterol or 5 for blood pressure, counts as no choice and must not be used to read a
// table. Age also changes the other points: the male smokers at ages 1 and 4 with cholesterol 3
// both reach 13, as -4 + 9 + 8 and as 6 + 4 + 3.
INSTANTIATE_TEST_SUITE_P(
    Cas, Entree,
    testing::Values(
        CasEntree{"homme_40_44_zero_point", {Sexe::Homme, 2, 0, 1, 0, 0, false}, {0, 0, 0, 0, 0}, 0, "1 %", "0,67 %"},
        CasEntree{"homme_40_44_zero_point_traite", {Sexe::Homme, 2, 0, 1, 0, 0, true}, {0, 0, 0, 0, 0}, 0, "1 %",
                  "0,67 %"},
        CasEntree{"femme_20_34_moins_8", {Sexe::Femme, 0, 0, 0, 0, 0, false}, {-7, 0, -1, 0, 0}, -8, "< 1 %",
                  "<0,67 %"},
        CasEntree{"femme_75_79_fumeuse", {Sexe::Femme, 9, 0, 1, 1, 0, false}, {16, 0, 0, 1, 0}, 17, "5 %",
                  "3,33 %"},
        CasEntree{"femme_45_49_fumeuse", {Sexe::Femme, 3, 0, 1, 1, 0, false}, {3, 0, 0, 7, 0}, 10, "1 %",
                  "0,67 %"},
        CasEntree{"homme_70_74_fumeur", {Sexe::Homme, 8, 0, 1, 1, 0, false}, {12, 0, 0, 1, 0}, 13, "12 %",
                  "8,00 %"},
        CasEntree{"homme_35_39_cholesterol_fumeur", {Sexe::Homme, 1, 3, 1, 1, 0, false}, {-4, 9, 0, 8, 0}, 13,
                  "12 %", "8,00 %"},
        CasEntree{"homme_50_54_cholesterol_fumeur", {Sexe::Homme, 4, 3, 1, 1, 0, false}, {6, 4, 0, 3, 0}, 13, "12 %",
                  "8,00 %"},
        CasEntree{"homme_dix_sept_points", {Sexe::Homme, 8, 4, 3, 1, 4, true}, {12, 1, 2, 1, 3}, 19, "=>30 %",
                  "=>20,00 %"},
        CasEntree{"trois_listes_total_partiel",
                  {Sexe::Homme, 6, std::nullopt, 3, std::nullopt, 4, false},
                  {10, std::nullopt, 2, std::nullopt, 2},
                  14,
                  std::nullopt,
                  std::nullopt},
        CasEntree{"cholesterol_sans_age",
                  {Sexe::Femme, std::nullopt, 2, std::nullopt, 1, std::nullopt, false},
                  {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                  0,
                  std::nullopt,
                  std::nullopt},
        CasEntree{"index_hors_liste",
                  {Sexe::Homme, 10, -1, 4, 2, 5, false},
                  {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                  0,
                  std::nullopt,
                  std::nullopt}),
    nom);

}  // namespace
