/*
 * Checks the dose arithmetic and the French texts of the isotretinoin calculator without any
 * window. Typed answers are read and range-checked into numbers, which calculDoses turns into a
 * total, a daily box text, a course length and the progress since the start. The previous box text
 * is passed in as well, and the length is worked out again only when the new text differs from it.
 * Months count as 30 days, and ties are rounded to the even neighbour. Larger sets of inputs run
 * as tables, with one named case per row.
 */
#include "calculators/isotretinoin/isotretinoin_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::isotretinoin;

// The course of the worked example: 65 kg, 120 mg/kg, 0,7 mg/kg a day.
constexpr float kW = 65.0f;
constexpr float kT = 120.0f;
constexpr float kD = 0.7f;

// The empty last argument is the previous content of the daily box; as it differs from the new
// text, the length is computed. 7800 / 45,5 = 171,4 gives 171 days, which is 5 x 30 + 21.
TEST(CalculDoses, WorkedExampleGivesDosesAndCourseLength)
{
    const Doses d = calculDoses(kW, kT, kD, 0, "");
    ASSERT_TRUE(d.ran);
    EXPECT_EQ(d.totalDose, "7800 mg");
    EXPECT_EQ(d.totalPerKg, "(120 mg / kg)");
    EXPECT_EQ(d.dailyBox, "45,5 mg");
    ASSERT_TRUE(d.change.recomputed);
    EXPECT_EQ(d.change.courseDays, 171);
    EXPECT_EQ(d.change.courseLength, "5 mois et 21 jours");
    EXPECT_EQ(d.dailyPerKgText, "(0,7 mg / kg)");
}

// The box already holds the text that would be written, so the change part is left alone. Progress
// is still computed from N: 30 x 45,5 = 1365 mg.
TEST(CalculDoses, UnchangedBoxRecomputesNothingButTheProgress)
{
    const Doses d = calculDoses(kW, kT, kD, 30, "45,5 mg");
    EXPECT_FALSE(d.change.recomputed);
    EXPECT_EQ(d.progress.doseTaken, "1365 mg");
}

// Zero stands for a value not entered yet. One missing value among the three is enough to stop the
// whole calculation.
TEST(CalculDoses, DoesNothingWhileAValueIsMissing)
{
    EXPECT_FALSE(calculDoses(0, kT, kD, 0, "").ran);
    EXPECT_FALSE(calculDoses(kW, 0, kD, 0, "").ran);
    EXPECT_FALSE(calculDoses(kW, kT, 0, 0, "").ran);
}

TEST(CalculDoses, NewWeightChangesTheDailyDoseAndKeepsN)
{
    // After the start date (N = 30), the weight becomes 70 kg.
    const Doses d = calculDoses(70.0f, kT, kD, 30, "45,5 mg");
    EXPECT_EQ(d.dailyBox, "49 mg");
    ASSERT_TRUE(d.change.recomputed);  // the window empties the start date
    EXPECT_EQ(d.progress.doseTaken, "1470 mg");
    EXPECT_EQ(d.progress.doseRemaining, "6930 mg");
    EXPECT_EQ(d.progress.remaining, "(4 mois et 21 jours)");  // 6930 / 49 = 141
}

// One row of the progress table. The remaining text is empty when no time can be computed, while
// the two doses and the elapsed time are still given.
struct ProgressCase {
    const char* name;
    double dailyMg;
    int days;
    const char* taken;
    const char* left;
    const char* elapsed;
    const char* remaining;
};

class ProgressTable : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTable, GivesDoseTakenAndRemaining)
{
    const ProgressCase& c = GetParam();
    const Progress p = progress(kW, kT, c.dailyMg, c.days);
    EXPECT_EQ(p.doseTaken, c.taken);
    EXPECT_EQ(p.doseRemaining, c.left);
    EXPECT_EQ(p.elapsed, c.elapsed);
    EXPECT_EQ(p.remaining, c.remaining);
}

// Time left uses whole doses and drops the fraction: 7800 / 46 gives 169 days for a start today,
// not the 171 of the course length, which divides by 45,5. Negative values are cut towards zero
// and both parts carry the sign: -45 days is -1 month and -15 days. In the overrun, 200 x 45,5 =
// 9100 mg exceeds the total by 1300, and -1300 / 46 gives -28 days.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressTable,
    testing::Values(
        // Q = 6435 / 46 (45.5 to the even neighbour) = 139.
        ProgressCase{"thirty_days_after_start", 45.5, 30, "1365 mg", "6435 mg", "(1 mois et 0 jours)",
                     "(4 mois et 19 jours)"},
        ProgressCase{"start_in_the_future", 45.5, -45, "-2047,5 mg", "9847,5 mg", "(-1 mois et -15 jours)",
                     "(7 mois et 4 jours)"},
        ProgressCase{"start_today", 45.5, 0, "0 mg", "7800 mg", "(0 mois et 0 jours)", "(5 mois et 19 jours)"},
        ProgressCase{"course_overrun", 45.5, 200, "9100 mg", "-1300 mg", "(6 mois et 20 jours)",
                     "(0 mois et -28 jours)"},
        // 0,4 mg rounds to 0: the time remaining cannot be computed.
        ProgressCase{"daily_dose_rounding_to_zero", 0.4, 10, "4 mg", "7796 mg", "(0 mois et 10 jours)", ""},
        ProgressCase{"daily_dose_zero", 0.0, 10, "0 mg", "7800 mg", "(0 mois et 10 jours)", ""}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// The typed dose goes through withMgUnit first, as dailyDoseChanged takes the box text with its
// unit. 7800 / 50 = 156 days, and 50 / 65 = 0,769 is rounded to 0,77.
TEST(DailyDoseChanged, TypedFiftyMgRecomputesD)
{
    const DailyDoseChange c = dailyDoseChanged(kW, kT, kD, withMgUnit("50"));
    ASSERT_TRUE(c.recomputed);
    EXPECT_TRUE(c.error.empty());
    EXPECT_EQ(c.courseDays, 156);
    EXPECT_EQ(c.courseLength, "5 mois et 6 jours");
    EXPECT_FLOAT_EQ(c.dailyMgPerKg, 0.77f);
    EXPECT_EQ(c.dailyPerKgText, "(0,77 mg / kg)");
}

// The first case tells this rule from rounding half up, which would give 0,13. The second tells it
// from dropping the last digit, which would also give 0,13.
TEST(DailyDoseChanged, DIsRoundedHalfToEven)
{
    // 50 / 400 = 0.125 exactly: the even neighbour is 0.12.
    EXPECT_EQ(dailyDoseChanged(400.0f, kT, kD, "50 mg").dailyPerKgText, "(0,12 mg / kg)");
    // 54 / 400 = 0.135: the even neighbour is 0.14.
    EXPECT_EQ(dailyDoseChanged(400.0f, kT, kD, "54 mg").dailyPerKgText, "(0,14 mg / kg)");
}

// The length comes from the total the GP reads, not from a finer product.
// 55,1 kg x 100 mg/kg shows 5510 mg (single precision) while the double
// product is 5509,99985: at 20 mg a day the single total is an exact tie,
// 275,5 days, which goes to the even 276; the double product gave 275.
TEST(DailyDoseChanged, CourseLengthFromTheTotalShownAtATie)
{
    EXPECT_EQ(totalDoseText(55.1f, 100.0f), "5510 mg");
    // The 0,36 only has to be non-zero for the calculation to run; the dose used is the 20 mg in
    // the box.
    const DailyDoseChange tie = dailyDoseChanged(55.1f, 100.0f, 0.36f, "20 mg");
    EXPECT_EQ(tie.courseDays, 276);
    EXPECT_EQ(tie.courseLength, "9 mois et 6 jours");
    // The other way round: 55,2 x 125 shows 6900 mg (double 6900,0001);
    // 6900 / 40 = 172,5 goes to 172, not 173.
    EXPECT_EQ(totalDoseText(55.2f, 125.0f), "6900 mg");
    // This tie is needed beside the first one: rounding half up would also give 276 there, but 173
    // here.
    EXPECT_EQ(dailyDoseChanged(55.2f, 125.0f, 0.72f, "40 mg").courseDays, 172);
}

// Two outcomes are kept apart. A box with a unit but no usable dose is recomputed into an error
// and an empty length, so no old length can stay on show. A missing total, a missing daily dose or
// a blank box is not recomputed at all.
TEST(DailyDoseChanged, ZeroOrUnreadableDoseGivesNoLength)
{
    for (const char* box : {"0 mg", "abc mg", " mg", "mg"}) {
        const DailyDoseChange c = dailyDoseChanged(kW, kT, kD, box);
        EXPECT_TRUE(c.recomputed) << box;
        EXPECT_FALSE(c.error.empty()) << box;
        EXPECT_TRUE(c.courseLength.empty()) << box;
    }
    EXPECT_FALSE(dailyDoseChanged(kW, 0, kD, "50 mg").recomputed);
    EXPECT_FALSE(dailyDoseChanged(kW, kT, 0, "50 mg").recomputed);
    EXPECT_FALSE(dailyDoseChanged(kW, kT, kD, "   ").recomputed);
}

// Adding the unit must be repeatable, because the text may already carry it, and an empty box must
// not become a lone unit. Reading back accepts the unit with or without a space and gives no value
// when there is no number.
TEST(DailyBox, UnitIsAppendedOnce)
{
    EXPECT_EQ(withMgUnit("50"), "50 mg");
    EXPECT_EQ(withMgUnit("50 mg"), "50 mg");
    EXPECT_EQ(withMgUnit(""), "");
    EXPECT_EQ(dailyMgOf("45,5 mg"), 45.5);
    EXPECT_EQ(dailyMgOf("45,5mg"), 45.5);
    EXPECT_EQ(dailyMgOf("mg"), std::nullopt);
    EXPECT_EQ(dailyBoxText(kW, kD), "45,5 mg");
}

constexpr const char* kDailyRangeMessage = "La dose quotidienne doit être comprise entre 0,05 et 2 mg / kg !";
// Must stay a named object declared before the pointer below, which points into its buffer. A
// temporary string would leave that pointer dangling.
const std::string kNines(300, '9');
const char* const kThreeHundredNines = kNines.c_str();

// The value counts only in valid rows and the error only in refused ones; the other field is a
// filler.
struct AnswerCase {
    const char* name;
    const char* answer;
    bool valid;
    float value;
    const char* error;
};

class DailyDoseAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(DailyDoseAnswer, AcceptsACommaOrAPointInSecondPlace)
{
    const AnswerCase& c = GetParam();
    const Answer a = readDailyDose(c.answer);
    // Stops the case on a wrong verdict, since comparing the value or the error would then mean
    // nothing.
    ASSERT_EQ(a.valid, c.valid);
    if (c.valid) {
        EXPECT_FLOAT_EQ(a.value, c.value);
    } else {
        EXPECT_EQ(a.error, c.error);
    }
}

// Both bounds, 0,05 and 2, are accepted and 2,01 is not. A point passes only as the second
// character and only once, so 0.7.5 is refused. Numbers outside the range, whether negative or 300
// digits long, get the range message; only text that is not a number gets the other one.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyDoseAnswer,
    testing::Values(AnswerCase{"point_second_0_7", "0.7", true, 0.7f, ""},
                    AnswerCase{"point_second_0_75", "0.75", true, 0.75f, ""},
                    AnswerCase{"comma", "0,7", true, 0.7f, ""},
                    AnswerCase{"point_third_refused", "10.5", false, 0, "Mettez une virgule, et non un point, pour les valeurs décimales !"},
                    AnswerCase{"two_points_refused", "0.7.5", false, 0, "Mettez une virgule, et non un point, pour les valeurs décimales !"},
                    AnswerCase{"zero_refused", "0", false, 0, kDailyRangeMessage},
                    AnswerCase{"negative_refused", "-0,5", false, 0, kDailyRangeMessage},
                    AnswerCase{"highest_accepted", "2", true, 2.0f, ""},
                    AnswerCase{"above_highest_refused", "2,01", false, 0, kDailyRangeMessage},
                    AnswerCase{"lowest_accepted", "0,05", true, 0.05f, ""},
                    AnswerCase{"three_hundred_nines_too_large", kThreeHundredNines, false, 0, kDailyRangeMessage},
                    AnswerCase{"letters_refused", "un", false, 0, "Entrée non valide (non numérique) !"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

struct WeightOrTotalCase {
    const char* name;
    // Holding the reader as a function pointer lets one table serve both the weight and the total
    // dose.
    Answer (*read)(std::string_view);
    // A std::string, so each case owns its text and the 300-digit answers need no buffer
    // elsewhere.
    std::string answer;
    bool valid;
    float value;
    const char* error;
};

// GoogleTest uses this to print a case. Without it the struct would be shown as raw bytes,
// pointers included.
std::ostream& operator<<(std::ostream& out, const WeightOrTotalCase& c) { return out << c.name; }

class WeightAndTotalAnswers : public testing::TestWithParam<WeightOrTotalCase> {};

TEST_P(WeightAndTotalAnswers, AcceptOnlyANumberWithinItsRange)
{
    const WeightOrTotalCase& c = GetParam();
    // The answer string lives in the case itself, so the view handed to the reader stays valid
    // during the call.
    const Answer a = c.read(c.answer);
    ASSERT_EQ(a.valid, c.valid) << a.error;
    if (c.valid)
        EXPECT_FLOAT_EQ(a.value, c.value);
    else
        EXPECT_EQ(a.error, c.error);
}

constexpr const char* kWeightRangeMessage = "Le poids doit être compris entre 1 et 300 kg !";
constexpr const char* kTotalRangeMessage = "La dose totale doit être comprise entre 1 et 300 mg / kg !";

// Both ranges run from 1 to 300 with the upper bound accepted: 300 passes, while 300,5 kg and 301
// mg/kg are refused. Zero and negative numbers are readable, so they fail on the range.
INSTANTIATE_TEST_SUITE_P(
    Table, WeightAndTotalAnswers,
    testing::Values(
        WeightOrTotalCase{"weight", readWeight, "65", true, 65.0f, ""},
        WeightOrTotalCase{"weight_decimal", readWeight, "65,5", true, 65.5f, ""},
        WeightOrTotalCase{"weight_point", readWeight, "65.5", false, 0, "Mettez une virgule, et non un point, pour les valeurs décimales !"},
        WeightOrTotalCase{"weight_zero", readWeight, "0", false, 0, kWeightRangeMessage},
        WeightOrTotalCase{"weight_negative", readWeight, "-65", false, 0, kWeightRangeMessage},
        WeightOrTotalCase{"weight_highest", readWeight, "300", true, 300.0f, ""},
        WeightOrTotalCase{"weight_above_highest", readWeight, "300,5", false, 0, kWeightRangeMessage},
        WeightOrTotalCase{"weight_three_hundred_nines", readWeight, std::string(300, '9'), false, 0, kWeightRangeMessage},
        WeightOrTotalCase{"total", readTotalDose, "120", true, 120.0f, ""},
        WeightOrTotalCase{"total_letters", readTotalDose, "cent", false, 0, "Entrée non valide (non numérique) !"},
        WeightOrTotalCase{"total_zero", readTotalDose, "0", false, 0, kTotalRangeMessage},
        WeightOrTotalCase{"total_highest", readTotalDose, "300", true, 300.0f, ""},
        WeightOrTotalCase{"total_above_highest", readTotalDose, "301", false, 0, kTotalRangeMessage},
        WeightOrTotalCase{"total_three_hundred_nines", readTotalDose, std::string(300, '9'), false, 0, kTotalRangeMessage}),
    [](const testing::TestParamInfo<WeightOrTotalCase>& info) { return std::string(info.param.name); });

// Decimals are written with a comma and whole results without any: 65,5 x 150 is shown as 9825 mg.
TEST(WeightAndTotalTexts, WrittenWithTheirUnit)
{
    EXPECT_EQ(weightText(65.5f), "65,5 kg");
    EXPECT_EQ(totalDoseText(65.5f, 150.0f), "9825 mg");
}

TEST(DaysSinceStart, NegativeForAFutureStart)
{
    using namespace std::chrono;
    const year_month_day today{year{2024}, month{3}, day{1}};
    // The interval crosses 29 February 2024: 29 days to the end of February and one more to 1
    // March make 30.
    EXPECT_EQ(daysSinceStart(year_month_day{year{2024}, month{1}, day{31}}, today), 30);
    EXPECT_EQ(daysSinceStart(year_month_day{year{2024}, month{3}, day{11}}, today), -10);
}

// Each text is given its own value, so a swapped or missing field would show.
TEST(ClipboardSummary, NineLinesWithLineFeeds)
{
    // The fields are display texts that already carry their units and brackets; the function only
    // sets them after their labels.
    SummaryTexts t;
    t.weight = "65 kg";
    t.totalDose = "7800 mg";
    t.totalPerKg = "(120 mg / kg)";
    t.dailyBox = "45,5 mg";
    t.dailyPerKg = "(0,7 mg / kg)";
    t.courseLength = "5 mois et 21 jours";
    t.startDate = "31/01/2024";
    t.today = "01/03/2024";
    t.doseTaken = "1365 mg";
    t.doseRemaining = "6435 mg";
    t.remaining = "(4 mois et 19 jours)";
    // The empty sixth line separates the prescription from the state of the day and counts among
    // the nine. No line feed follows the last line.
    EXPECT_EQ(clipboardSummary(t),
              "Poids = 65 kg\nDose totale = 7800 mg (120 mg / kg)\nDose quotienne = 45,5 mg (0,7 mg / kg)\n"
              "Durée du traitement = 5 mois et 21 jours\nTraitement débuté le 31/01/2024\n\nA ce jour : 01/03/2024\n"
              "Dose administrée = 1365 mg\nDose restante = 6435 mg  (4 mois et 19 jours)");
}

}  // namespace
