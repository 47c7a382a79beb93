/*
 * Checks the conversion between the two creatinine boxes and the clearance computed from the texts
 * of the boxes. Three tables drive it: conversions, clearances that succeed, and inputs that must
 * be refused; a single test then compares the whole clipboard text. Each row goes in as typed text
 * with a decimal comma and comes out as a status and a formatted text, so parsing, arithmetic and
 * rounding are tested together. The boxes are built here without naming the unit typed, which
 * leaves the filtration rate in the clipboard to the default one.
 */
#include "calculators/biologie/clearance_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::biologie;
using Status = ClearanceOutcome::Status;

// One text to convert, with the status and the text expected back. The converted text is compared
// even when the conversion fails, and must then be empty.
struct ConversionCase {
    const char* name;
    // Picks the direction: true calls mgPerLToUmolPerL, false the reverse.
    bool fromMg;
    const char* text;
    CreatinineConversion::Status status;
    const char* converted;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ConvertsWithThePageFactors)
{
    const ConversionCase& c = GetParam();
    const CreatinineConversion r = c.fromMg ? mgPerLToUmolPerL(c.text) : umolPerLToMgPerL(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.text, c.converted);
}

using CS = CreatinineConversion::Status;
// The factor is 8,85: 9,5 × 8,85 = 84,075, shown 84,08, and 88 / 8,85 = 9,943, shown 9,94. Zero
// converts like any number; it is calculClairance that turns it down. An empty box has its own
// status, apart from a text that is not a number.
INSTANTIATE_TEST_SUITE_P(Table, Conversion,
                         testing::Values(ConversionCase{"mg_10_to_88_50", true, "10", CS::Converted, "88,50"},
                                         ConversionCase{"mg_zero", true, "0", CS::Converted, "0,00"},
                                         ConversionCase{"mg_decimal", true, "9,5", CS::Converted, "84,08"},
                                         ConversionCase{"umol_88_to_9_94", false, "88", CS::Converted, "9,94"},
                                         ConversionCase{"mg_empty", true, "", CS::Empty, ""},
                                         ConversionCase{"umol_empty", false, "", CS::Empty, ""},
                                         ConversionCase{"lone_comma", true, ",", CS::NotANumber, ""},
                                         ConversionCase{"letters", false, "abc", CS::NotANumber, ""}),
                         [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// Carries both creatinine texts, since the calculation receives both boxes: mg goes into the
// clipboard text, umol into the figure.
struct ClearanceCase {
    const char* name;
    Sex sex;
    const char* age;
    const char* weight;
    const char* mg;
    const char* umol;
    const char* text;
};

class Clearance : public testing::TestWithParam<ClearanceCase> {};

TEST_P(Clearance, ComputesInSinglePrecision)
{
    const ClearanceCase& c = GetParam();
    // The unit is left out and takes its default; the clearance expected is the same as when
    // MgPerL is given.
    const ClearanceOutcome o = calculClairance(ClearanceBoxes{c.age, c.weight, c.mg, c.umol, c.sex});
    // Status is asserted first, so a refused row stops with its error message and not with an
    // empty result.
    ASSERT_EQ(o.status, Status::Computed) << o.result.error;
    EXPECT_EQ(o.result.text, c.text);
}

// The figures follow (140 - age) × weight × 1,24 / µmol/l for a man: 80 × 70 × 1,24 / 88,50 =
// 78,46. For a woman the factor is 1,04, giving 65,81. Nothing is clamped past 140 years: 150
// gives -9,81, a result and not a refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, Clearance,
    testing::Values(ClearanceCase{"homme_60_ans_70_kg_10_mg", Sex::Homme, "60", "70", "10", "88,50", "78,46"},
                    ClearanceCase{"homme_88_umol", Sex::Homme, "60", "70", "9,94", "88", "78,91"},
                    ClearanceCase{"femme_60_ans_70_kg_10_mg", Sex::Femme, "60", "70", "10", "88,50", "65,81"},
                    ClearanceCase{"age_above_140_negative", Sex::Homme, "150", "70", "10", "88,50", "-9,81"},
                    ClearanceCase{"age_140_zero", Sex::Homme, "140", "70", "10", "88,50", "0,00"},
                    ClearanceCase{"decimal_age_and_weight", Sex::Femme, "45,5", "62,3", "8", "70,80", "86,48"}),
    [](const testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.name); });

// Four lines with line feeds, then the estimated filtration rate (here from
// the µmol/l box: 88,50 µmol/l).
TEST(Clearance, ClipboardHoldsFourLinesWithLineFeeds)
{
    const ClearanceOutcome o = calculClairance(ClearanceBoxes{"60", "70", "10", "88,50", Sex::Homme});
    // The creatinine line repeats the mg/l box, while the rate starts from 88,50 µmol/l, slightly
    // over 1,00 mg/dl. That is why it reads 86,0 and not the 86,2 found when 10 mg/l is the value
    // typed.
    EXPECT_EQ(o.clipboard,
              "60 ans \n70 kgs\nCréatininémie = 10 mg/litre\nClairance de la créatinine = 78,46 ml / minute\n"
              "DFG estimé (CKD-EPI 2021) = 86,0 ml/min/1,73 m², stade KDIGO G2");
}

// An input that must give neither figure nor clipboard text, either because an entry is missing or
// because one cannot be used.
struct IncompleteCase {
    const char* name;
    ClearanceBoxes boxes;
    Status status;
    std::string_view error = {};  // the message when Invalid
};

class ClearanceRefuses : public testing::TestWithParam<IncompleteCase> {};

// Both texts must stay empty, so that a refusal leaves nothing to show or to copy.
TEST_P(ClearanceRefuses, ShowsNoResult)
{
    const ClearanceOutcome o = calculClairance(GetParam().boxes);
    EXPECT_EQ(o.status, GetParam().status);
    EXPECT_TRUE(o.result.text.empty());
    EXPECT_TRUE(o.clipboard.empty());
    // The message is compared for Invalid rows alone; an Incomplete row says nothing about the
    // error field.
    if (GetParam().status == Status::Invalid) {
        EXPECT_EQ(o.result.error, GetParam().error);
    }
}

// Expected wording written out in full, while kDataError comes from the program.
constexpr std::string_view kAgeRangeMessage = "L'âge doit être compris entre 0 et 150 ans !";
constexpr std::string_view kWeightRangeMessage = "Le poids doit être compris entre 1 et 300 kg !";
constexpr std::string_view kCreatinineRangeMessage =
    "La créatininémie doit être comprise entre 1 et 3000 µmol/l !";

// With both creatinine boxes empty the form is Incomplete, but with mg/l filled and µmol/l empty
// it is Invalid. A creatinine of 0 gets kDataError, whereas -8,85 gets the range message. A weight
// of "-0" is refused like 0, being under 1 kg, and the huge weight of beyond_single ends in the
// weight range message and not in kDataError.
INSTANTIATE_TEST_SUITE_P(
    Table, ClearanceRefuses,
    testing::Values(IncompleteCase{"no_sex", {"60", "70", "10", "88,50", std::nullopt}, Status::Incomplete},
                    IncompleteCase{"no_age", {"", "70", "10", "88,50", Sex::Homme}, Status::Incomplete},
                    IncompleteCase{"no_weight", {"60", "", "10", "88,50", Sex::Homme}, Status::Incomplete},
                    IncompleteCase{"no_creatinine", {"60", "70", "", "", Sex::Femme}, Status::Incomplete},
                    // A division by 0: the message of a value that cannot be used.
                    IncompleteCase{"creatinine_zero", {"60", "70", "0", "0,00", Sex::Homme}, Status::Invalid, kDataError},
                    IncompleteCase{"creatinine_negative", {"60", "70", "-1", "-8,85", Sex::Homme}, Status::Invalid,
                                   kCreatinineRangeMessage},
                    IncompleteCase{"creatinine_above_highest", {"60", "70", "400", "3540,00", Sex::Homme},
                                   Status::Invalid, kCreatinineRangeMessage},
                    IncompleteCase{"weight_zero", {"60", "0", "10", "88,50", Sex::Homme}, Status::Invalid,
                                   kWeightRangeMessage},
                    IncompleteCase{"weight_minus_zero", {"60", "-0", "10", "88,50", Sex::Homme}, Status::Invalid,
                                   kWeightRangeMessage},
                    IncompleteCase{"weight_above_highest", {"60", "300,5", "10", "88,50", Sex::Homme},
                                   Status::Invalid, kWeightRangeMessage},
                    IncompleteCase{"negative_age", {"-5", "70", "10", "88,50", Sex::Homme}, Status::Invalid,
                                   kAgeRangeMessage},
                    IncompleteCase{"age_above_highest", {"151", "70", "10", "88,50", Sex::Homme}, Status::Invalid,
                                   kAgeRangeMessage},
                    IncompleteCase{"age_not_a_number", {"soixante", "70", "10", "88,50", Sex::Homme}, Status::Invalid,
                                   kDataError},
                    IncompleteCase{"umol_box_empty", {"60", "70", "10", "", Sex::Homme}, Status::Invalid, kDataError},
                    IncompleteCase{"beyond_single", {"60", "1000000000000000000000000000000000000000", "10", "88,50",
                                                     Sex::Homme},
                                   Status::Invalid, kWeightRangeMessage}),
    [](const testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.name); });

}  // namespace
