// The filtration rate by CKD-EPI 2021 and its KDIGO category. Expected
// values computed apart from the program (python3, the published equation,
// rounded half up to one decimal).

#include "calculators/biologie/ckdepi_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::biologie;
using Status = EgfrOutcome::Status;
using Unit = ClearanceBoxes::Unit;

// One row of the rate table. Figures are texts with a decimal comma, as in the boxes, and both
// creatinine boxes are filled whichever one was typed, so a row also shows that the right box is
// read. In the first row 88,4 µmol/l gives 91,7; reading its 9,99 mg/l instead would give 91,8.
struct EgfrCase {
    const char* name;
    Sex sex;
    const char* age;
    const char* mg;    // TxtC
    const char* umol;  // TxtCm
    // Says which creatinine box the rate must start from; the other one stands for the rounded
    // conversion.
    Unit typedIn;
    const char* text;
    KdigoCategory category;
};

// Empty on purpose: TestWithParam supplies GetParam, and TEST_P needs a fixture type to tie the
// rows to.
class Egfr : public testing::TestWithParam<EgfrCase> {};

// No weight in any row: the rate needs none.
TEST_P(Egfr, ComputesFromSexAgeAndTheTypedCreatinine)
{
    const EgfrCase& c = GetParam();
    // The order is age, weight, mg/l, µmol/l, sex, unit. The first four are all texts, so swapping
    // two of them would still compile.
    const EgfrOutcome o = estimateEgfr(ClearanceBoxes{c.age, "", c.mg, c.umol, c.sex, c.typedIn});
    // A refusal ends the test here with its reason printed, before the empty texts could add
    // mismatches that say less.
    ASSERT_EQ(o.status, Status::Computed) << o.reason;
    EXPECT_EQ(o.text, c.text);
    EXPECT_EQ(o.category, c.category);
    // Rebuilt from the figure in the table, not from o.text, so a wrong figure cannot agree with
    // itself in the clipboard line.
    EXPECT_EQ(o.clipboardLine, "DFG estimé (CKD-EPI 2021) = " + std::string(c.text) + " ml/min/1,73 m², stade KDIGO " +
                                   std::string(kdigoName(c.category)));
}

using K = KdigoCategory;
// Each KDIGO bound has a pair of rows one rounding step apart. For a man of 55, 122,7 µmol/l gives
// about 59,97, shown 60,0 and so G2, while 122,8 gives 59,9 and G3a; a category taken from the
// unrounded rate would fail the first row of the pair. The last two rows hold the lowest and
// highest ages accepted. Row names become test names, so they must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Egfr,
    testing::Values(
        // 88,4 µmol/l = 1,00 mg/dl: 91,6915.
        EgfrCase{"homme_50_ans_88_4_umol", Sex::Homme, "50", "9,99", "88,4", Unit::UmolPerL, "91,7", K::G1},
        // 10 mg/l typed is 1,00 mg/dl, not the 88,50 µmol/l of the page's conversion (91,6).
        EgfrCase{"homme_50_ans_10_mg_tape", Sex::Homme, "50", "10", "88,50", Unit::MgPerL, "91,7", K::G1},
        EgfrCase{"femme_50_ans_88_4_umol", Sex::Femme, "50", "9,99", "88,4", Unit::UmolPerL, "68,6", K::G2},
        // Each side of kappa: 0,7 mg/dl for a woman, 0,9 for a man.
        EgfrCase{"femme_sous_kappa", Sex::Femme, "40", "6", "53", Unit::UmolPerL, "116,3", K::G1},
        EgfrCase{"femme_au_dessus_de_kappa", Sex::Femme, "40", "7,91", "70", Unit::UmolPerL, "96,6", K::G1},
        EgfrCase{"homme_sous_kappa", Sex::Homme, "40", "7,91", "70", Unit::UmolPerL, "115,1", K::G1},
        EgfrCase{"homme_au_dessus_de_kappa", Sex::Homme, "40", "11,30", "100", Unit::UmolPerL, "84,2", K::G2},
        EgfrCase{"femme_25_mg_par_l", Sex::Femme, "30", "25", "221,25", Unit::MgPerL, "25,9", K::G4},
        // The category of the figure shown: 89,95 is shown 90,0, G1.
        EgfrCase{"90_0_affiche_sous_90", Sex::Femme, "56", "7,73", "68,4", Unit::UmolPerL, "90,0", K::G1},
        EgfrCase{"89_9", Sex::Femme, "55", "7,77", "68,8", Unit::UmolPerL, "89,9", K::G2},
        EgfrCase{"60_0_affiche_sous_60", Sex::Homme, "55", "13,87", "122,7", Unit::UmolPerL, "60,0", K::G2},
        EgfrCase{"59_9", Sex::Homme, "55", "13,88", "122,8", Unit::UmolPerL, "59,9", K::G3a},
        EgfrCase{"45_0_affiche_sous_45", Sex::Homme, "55", "17,62", "155,9", Unit::UmolPerL, "45,0", K::G3a},
        EgfrCase{"44_9", Sex::Homme, "55", "17,64", "156,1", Unit::UmolPerL, "44,9", K::G3b},
        EgfrCase{"30_0_affiche_sous_30", Sex::Femme, "55", "19,40", "171,7", Unit::UmolPerL, "30,0", K::G3b},
        EgfrCase{"29_9", Sex::Femme, "55", "19,44", "172,0", Unit::UmolPerL, "29,9", K::G4},
        EgfrCase{"15_0_affiche_sous_15", Sex::Femme, "55", "34,57", "305,9", Unit::UmolPerL, "15,0", K::G4},
        EgfrCase{"14_9", Sex::Femme, "55", "34,69", "307,0", Unit::UmolPerL, "14,9", K::G5},
        EgfrCase{"18_ans_adulte", Sex::Homme, "18", "9,99", "88,4", Unit::UmolPerL, "111,9", K::G1},
        EgfrCase{"150_ans", Sex::Homme, "150", "9,99", "88,4", Unit::UmolPerL, "49,2", K::G3a}),
    [](const testing::TestParamInfo<EgfrCase>& info) { return std::string(info.param.name); });

// The rate goes straight into kdigoCategory here, which does not round: 89.99 is G2, although
// estimateEgfr shows 89,95 as 90,0 and calls it G1.
struct CategoryCase {
    double egfr;
    KdigoCategory category;
    const char* text;
};

class Category : public testing::TestWithParam<CategoryCase> {};

// Each bound belongs to the higher category.
TEST_P(Category, KdigoBounds)
{
    // These rows have no name, so the rate is printed to tell which one failed.
    EXPECT_EQ(kdigoCategory(GetParam().egfr), GetParam().category) << GetParam().egfr;
    EXPECT_EQ(kdigoName(GetParam().category), GetParam().text);
}

// Every bound is tried with the value a hundredth below it. With no name generator the tests are
// numbered by position, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, Category,
                         testing::Values(CategoryCase{90, K::G1, "G1"}, CategoryCase{89.99, K::G2, "G2"},
                                         CategoryCase{60, K::G2, "G2"}, CategoryCase{59.99, K::G3a, "G3a"},
                                         CategoryCase{45, K::G3a, "G3a"}, CategoryCase{44.99, K::G3b, "G3b"},
                                         CategoryCase{30, K::G3b, "G3b"}, CategoryCase{29.99, K::G4, "G4"},
                                         CategoryCase{15, K::G4, "G4"}, CategoryCase{14.99, K::G5, "G5"},
                                         CategoryCase{0.5, K::G5, "G5"}));

// One input that must give no rate, with the kind of refusal expected: a minor, a missing entry,
// or a value that cannot be used.
struct RefusedCase {
    const char* name;
    ClearanceBoxes boxes;
    Status status;
    // Left out in the Incomplete rows, which then expect an empty reason: a form still being
    // filled in is no error to explain.
    std::string_view reason = {};
};

class EgfrRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(EgfrRefuses, ShowsNoFigure)
{
    const EgfrOutcome o = estimateEgfr(GetParam().boxes);
    EXPECT_EQ(o.status, GetParam().status);
    // Compared in every row, so an Incomplete outcome that began to carry a message would fail
    // too.
    EXPECT_EQ(o.reason, GetParam().reason);
    EXPECT_TRUE(o.text.empty());
    EXPECT_TRUE(o.clipboardLine.empty());
}

// The range messages are written out here, unlike kEgfrMinorReason and kDataError, which come from
// the program; new wording there has to be copied here.
constexpr std::string_view kAgeRangeMessage = "L'âge doit être compris entre 0 et 150 ans !";
constexpr std::string_view kCreatinineRangeMessage =
    "La créatininémie doit être comprise entre 1 et 3000 µmol/l !";

// An age of 17,5 must not round up to 18. A weight does not make up for a missing age or
// creatinine. A creatinine of 0 gets kDataError and not the range message, while 3001 µmol/l, one
// above the limit, gets the range message.
INSTANTIATE_TEST_SUITE_P(
    Table, EgfrRefuses,
    testing::Values(
        RefusedCase{"17_ans", {"17", "", "10", "88,50", Sex::Homme, Unit::MgPerL}, Status::Minor, kEgfrMinorReason},
        RefusedCase{"17_ans_et_demi", {"17,5", "", "10", "88,50", Sex::Femme, Unit::MgPerL}, Status::Minor,
                    kEgfrMinorReason},
        RefusedCase{"pas_de_sexe", {"50", "", "10", "88,50", std::nullopt, Unit::MgPerL}, Status::Incomplete},
        RefusedCase{"pas_d_age", {"", "70", "10", "88,50", Sex::Homme, Unit::MgPerL}, Status::Incomplete},
        RefusedCase{"pas_de_creatinine", {"50", "70", "", "", Sex::Homme, Unit::UmolPerL}, Status::Incomplete},
        RefusedCase{"age_illisible", {"cinquante", "", "10", "88,50", Sex::Homme, Unit::MgPerL}, Status::Invalid,
                    kDataError},
        RefusedCase{"age_au_dela_de_150", {"151", "", "10", "88,50", Sex::Homme, Unit::MgPerL}, Status::Invalid,
                    kAgeRangeMessage},
        RefusedCase{"creatinine_nulle", {"50", "", "0", "0,00", Sex::Homme, Unit::MgPerL}, Status::Invalid,
                    kDataError},
        RefusedCase{"creatinine_au_dela_en_umol", {"50", "", "339,11", "3001", Sex::Homme, Unit::UmolPerL},
                    Status::Invalid, kCreatinineRangeMessage},
        // 340 mg/l is 3005,6 µmol/l by the equation's factor.
        RefusedCase{"creatinine_au_dela_en_mg", {"50", "", "340", "3009,00", Sex::Femme, Unit::MgPerL},
                    Status::Invalid, kCreatinineRangeMessage}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The four lines of the clearance stay as they were; the rate follows them,
// for an adult only.
TEST(EgfrClipboard, FollowsTheFourLinesOfTheClearance)
{
    // The space after "ans" belongs to the expected text, which is compared whole.
    const std::string quatreLignes =
        "60 ans \n70 kgs\nCréatininémie = 10 mg/litre\nClairance de la créatinine = 78,46 ml / minute";
    const ClearanceOutcome adulte =
        calculClairance(ClearanceBoxes{"60", "70", "10", "88,50", Sex::Homme, Unit::MgPerL});
    // 10 mg/l was typed, so the rate starts from 1,00 mg/dl and gives 86,2; from the 88,50 µmol/l
    // box it would be 86,0.
    EXPECT_EQ(adulte.clipboard, quatreLignes + "\nDFG estimé (CKD-EPI 2021) = 86,2 ml/min/1,73 m², stade KDIGO G2");

    const ClearanceOutcome mineur =
        calculClairance(ClearanceBoxes{"17", "60", "10", "88,50", Sex::Homme, Unit::MgPerL});
    // The clearance is still computed at 17, and the text ends after its fourth line without a
    // trailing line feed.
    EXPECT_EQ(mineur.clipboard,
              "17 ans \n60 kgs\nCréatininémie = 10 mg/litre\nClairance de la créatinine = 103,40 ml / minute");
}

}  // namespace
