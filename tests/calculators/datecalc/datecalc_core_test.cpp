/*
 * Checks the date arithmetic on its own, without a window: interval gives the days and weeks
 * between two dates, and shift moves a date by a typed number of days. Both return finished French
 * texts, so the tables compare whole strings, spaces included. Answers that shift accepts and
 * those it refuses have separate tables, because a refusal must leave every text empty.
 */
#include "calculators/datecalc/datecalc_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using namespace tess::datecalc;

// No check that the day exists; the tables use real dates.
constexpr year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// Two dates in either order and the texts expected for them.
struct IntervalCase {
    const char* name;
    year_month_day start, end;
    const char* days;
    const char* weeks;
};

class IntervalTable : public testing::TestWithParam<IntervalCase> {};

// Both texts come from the same count: 60 days is 8 * 7 + 4, hence "8 semaine(s) et 4 jour(s)".
TEST_P(IntervalTable, CountsDaysAndWeeks)
{
    const IntervalCase& c = GetParam();
    const Interval r = interval(c.start, c.end);
    EXPECT_EQ(r.daysText, c.days);
    EXPECT_EQ(r.weeksText, c.weeks);
}

// From 01/01/2012 to 01/03/2012 there are 31 + 29 = 60 days, the leap day included. The first row
// gives the later date first and still expects a positive count.
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalTable,
    testing::Values(
        IntervalCase{"end_before_start", ymd(2013, 3, 1), ymd(2013, 2, 1), "28 jour(s)", "4 semaine(s) et 0 jour(s)"},
        IntervalCase{"over_29_february", ymd(2012, 1, 1), ymd(2012, 3, 1), "60 jour(s)", "8 semaine(s) et 4 jour(s)"},
        IntervalCase{"first_day_not_counted", ymd(2024, 1, 1), ymd(2024, 1, 31), "30 jour(s)",
                     "4 semaine(s) et 2 jour(s)"},
        IntervalCase{"same_day", ymd(2024, 6, 1), ymd(2024, 6, 1), "0 jour(s)", "0 semaine(s) et 0 jour(s)"}),
    [](const testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

// A typed answer, the date it leads to from 28/02/2013, and the text naming the days added.
struct ShiftCase {
    const char* name;
    const char* answer;
    const char* resultDate;
    const char* added;
};

class ShiftTable : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTable, MovesTheBaseDate)
{
    const ShiftCase& c = GetParam();
    const Shift r = shift(ymd(2013, 2, 28), c.answer);
    // The texts mean something only for a valid result, so the test stops here otherwise.
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.resultDate, c.resultDate);
    EXPECT_EQ(r.addedText, c.added);
}

// The base is the last day of February 2013, so +1 crosses into March and -28 falls on 31/01. The
// added text is always the sign, a space, the number and two spaces, even when no sign was typed.
INSTANTIATE_TEST_SUITE_P(Table, ShiftTable,
                         testing::Values(ShiftCase{"plus_one", "+1", "01/03/2013", "+ 1  jour(s)"},
                                         ShiftCase{"minus_28", "-28", "31/01/2013", "- 28  jour(s)"},
                                         ShiftCase{"no_sign_is_plus", "10", "10/03/2013", "+ 10  jour(s)"},
                                         ShiftCase{"spaces_after_sign", " - 5 ", "23/02/2013", "- 5  jour(s)"},
                                         ShiftCase{"zero", "0", "28/02/2013", "+ 0  jour(s)"},
                                         ShiftCase{"a_year", "+365", "28/02/2014", "+ 365  jour(s)"}),
                         [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

// The parameter is the refused answer itself; no expected value is needed, as all of them give the
// same empty result.
class ShiftRefused : public testing::TestWithParam<const char*> {};

TEST_P(ShiftRefused, GivesNoDate)
{
    const Shift r = shift(ymd(2013, 2, 28), GetParam());
    EXPECT_FALSE(r.valid);
    EXPECT_TRUE(r.resultDate.empty());
    EXPECT_TRUE(r.addedText.empty());
}

// The last three are well-formed whole numbers, refused for their size: 3000000 days is about 8213
// years, past the year 10000 from 2013, and 800000 days back is about 2190 years, before year 1.
// With no name generator the cases are numbered, since such texts could not serve as test names.
INSTANTIATE_TEST_SUITE_P(Table, ShiftRefused,
                         testing::Values("+ ou -", "", "+", "1,5", "1.5", "01/03/2013", "12:00", "5 jours", "--5",
                                         "99999999", "+3000000", "-800000"));

}  // namespace
