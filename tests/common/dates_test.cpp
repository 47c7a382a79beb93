/*
 * Checks day-first date text, day arithmetic and French weekday names on chrono's year_month_day.
 * parseDate runs over a table of accepted and refused texts, and formatDate over dates whose parts
 * need zero padding. Each row of the shift table is used twice: addDays goes from one date to the
 * other, then daysBetween has to give the same signed count back.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using tess::dates::addDays;
using tess::dates::daysBetween;
using tess::dates::formatDate;
using tess::dates::parseDate;
using tess::dates::weekdayName;

// Does not check the date: year_month_day stores even 31 February and tells only through ok(), so
// the rows must hold real dates.
constexpr year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

struct ParseCase {
    const char* name;
    const char* text;
    bool valid;
    // Compared only when valid is set, which is why refused rows leave it as {}.
    year_month_day date;
};

class ParseDate : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDate, ReadsDayFirstAndRefusesImpossibleDates)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseDate(c.text);
    // ASSERT leaves the test on a mismatch, so the dereference below never meets an empty
    // optional.
    ASSERT_EQ(parsed.has_value(), c.valid) << '"' << c.text << '"';
    if (c.valid) {
        EXPECT_EQ(*parsed, c.date);
    }
}

// Day and month take one or two digits, the year exactly four, and outer spaces are dropped.
// 29/02/2023 has the right form and fails on the calendar alone; year 0000 is refused although
// chrono itself counts year 0 as valid.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDate,
    testing::Values(ParseCase{"full_form", "25/12/2024", true, ymd(2024, 12, 25)},
                    ParseCase{"short_day_and_month", "1/5/2008", true, ymd(2008, 5, 1)},
                    ParseCase{"spaces_around", " 01/01/2000 ", true, ymd(2000, 1, 1)},
                    ParseCase{"leap_day", "29/02/2024", true, ymd(2024, 2, 29)},
                    ParseCase{"no_leap_day", "29/02/2023", false, {}},
                    ParseCase{"february_31", "31/02/2006", false, {}},
                    ParseCase{"day_zero", "00/01/2020", false, {}},
                    ParseCase{"month_13", "1/13/2020", false, {}},
                    ParseCase{"two_digit_year", "01/02/06", false, {}},
                    ParseCase{"five_digit_year", "01/02/20060", false, {}},
                    ParseCase{"three_digit_day", "001/02/2006", false, {}},
                    ParseCase{"dashes", "01-02-2006", false, {}},
                    ParseCase{"trailing_text", "01/02/2006x", false, {}},
                    ParseCase{"year_zero", "01/01/0000", false, {}}, ParseCase{"empty", "", false, {}},
                    ParseCase{"missing_year", "01/02/", false, {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(FormatDate, PadsDayMonthAndYear)
{
    EXPECT_EQ(formatDate(ymd(2013, 3, 1)), "01/03/2013");
    // Year 812 is padded to 0812, as parseDate accepts only four-digit years.
    EXPECT_EQ(formatDate(ymd(812, 12, 25)), "25/12/0812");
    EXPECT_EQ(tess::dates::formatDayMonth(ymd(2024, 5, 9)), "09/05");
}

struct ShiftCase {
    const char* name;
    year_month_day from;
    long days;
    year_month_day to;
};

class DayArithmetic : public testing::TestWithParam<ShiftCase> {};

TEST_P(DayArithmetic, AddsWholeDaysAndCountsThemBack)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(addDays(c.from, c.days), c.to);
    EXPECT_EQ(daysBetween(c.from, c.to), c.days);
}

// From 1 January 2012, 31 days of January and 29 of February make 60, which lands on 1 March. 1900
// divides by 100 but not by 400, so it has no 29 February. Only one end of an interval counts: 1
// to 31 January is 30 days.
INSTANTIATE_TEST_SUITE_P(
    Table, DayArithmetic,
    testing::Values(ShiftCase{"into_march", ymd(2013, 2, 28), 1, ymd(2013, 3, 1)},
                    ShiftCase{"back_into_january", ymd(2013, 2, 28), -28, ymd(2013, 1, 31)},
                    ShiftCase{"over_leap_day", ymd(2012, 1, 1), 60, ymd(2012, 3, 1)},
                    ShiftCase{"month_first_day_not_counted", ymd(2024, 1, 1), 30, ymd(2024, 1, 31)},
                    ShiftCase{"over_century_non_leap", ymd(1900, 2, 28), 1, ymd(1900, 3, 1)},
                    ShiftCase{"backwards_interval", ymd(2013, 3, 1), -28, ymd(2013, 2, 1)}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

// The dates cover the seven weekdays once each, so a name list that starts on the wrong day cannot
// pass.
TEST(WeekdayName, LowerCaseFrenchNames)
{
    EXPECT_EQ(weekdayName(ymd(2024, 1, 1)), "lundi");
    EXPECT_EQ(weekdayName(ymd(2024, 1, 2)), "mardi");
    EXPECT_EQ(weekdayName(ymd(2024, 12, 25)), "mercredi");
    EXPECT_EQ(weekdayName(ymd(2008, 5, 1)), "jeudi");
    EXPECT_EQ(weekdayName(ymd(2024, 1, 5)), "vendredi");
    EXPECT_EQ(weekdayName(ymd(2024, 1, 6)), "samedi");
    EXPECT_EQ(weekdayName(ymd(2024, 1, 7)), "dimanche");
}

}  // namespace
