/*
 * Checks the date of Easter and the list and message of French public holidays built on it.
 * datePaques() is compared with a second formula over 1583 to 4099, with a table of known dates,
 * and at both ends of its range of years. joursFeries() and holidaysMessage() take the year as
 * text; they are checked against the expected French wording and must return nothing for the
 * refused strings. The tests share no state and can run in any order.
 */
#include "shell/holidays/holidays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using namespace tess::holidays;

constexpr year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// Gauss's Gregorian Easter rule with its two exceptions, written apart from
// the computation under test so that the two can check each other.
year_month_day gaussEaster(int y)
{
    const int a = y % 19, b = y % 4, c = y % 7;
    const int k = y / 100, p = (13 + 8 * k) / 25, q = k / 4;
    const int bigM = (15 - p + k - q) % 30, bigN = (4 + k - q) % 7;
    // For 2024, a is 10, b 0, c 1, bigM 24 and bigN 5, hence d = 214 % 30 = 4 and e = 33 % 7 = 5.
    // 22 + 4 + 5 gives 31 March.
    const int d = (19 * a + bigM) % 30;
    const int e = (2 * b + 4 * c + 6 * d + bigN) % 7;
    // Without the exceptions these cases would give 26 and 25 April; both go back one week. 1981
    // has d 29 and e 6, 1954 has d 28 and e 6.
    if (d == 29 && e == 6) return ymd(y, 4, 19);
    if (d == 28 && e == 6 && (11 * bigM + 11) % 30 < 19) return ymd(y, 4, 18);
    const int marchDay = 22 + d + e;
    return marchDay <= 31 ? ymd(y, 3, static_cast<unsigned>(marchDay)) : ymd(y, 4, static_cast<unsigned>(d + e - 9));
}

TEST(DatePaques, AgreesWithGaussForEveryYearFrom1583To4099)
{
    for (int y = 1583; y <= 4099; ++y) {
        const auto easter = datePaques(y);
        ASSERT_TRUE(easter.has_value()) << y;
        ASSERT_EQ(*easter, gaussEaster(y)) << y;
        // A check that depends on neither formula.
        ASSERT_EQ(weekday{sys_days{*easter}}, Sunday) << y;
    }
}

struct EasterCase {
    const char* name;
    int year;
    year_month_day easter;
};

class DatePaquesTable : public testing::TestWithParam<EasterCase> {};

TEST_P(DatePaquesTable, KnownDates)
{
    // Compares the optional itself, so an empty result fails the test instead of being
    // dereferenced.
    EXPECT_EQ(datePaques(GetParam().year), GetParam().easter);
}

// Includes both limits of Easter, 22 March and 25 April, and one year for each Gauss exception.
// The names become test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DatePaquesTable,
                         testing::Values(EasterCase{"y2000", 2000, ymd(2000, 4, 23)},
                                         EasterCase{"y2008_early", 2008, ymd(2008, 3, 23)},
                                         EasterCase{"y2024", 2024, ymd(2024, 3, 31)},
                                         EasterCase{"y2025", 2025, ymd(2025, 4, 20)},
                                         EasterCase{"y2038_latest", 2038, ymd(2038, 4, 25)},
                                         EasterCase{"y1818_earliest", 1818, ymd(1818, 3, 22)},
                                         EasterCase{"y1981_gauss_exception_19_april", 1981, ymd(1981, 4, 19)},
                                         EasterCase{"y1954_gauss_exception_18_april", 1954, ymd(1954, 4, 18)}),
                         [](const testing::TestParamInfo<EasterCase>& info) { return std::string(info.param.name); });

TEST(DatePaques, OutsideTheSixteenBitYearsGivesNothing)
{
    EXPECT_FALSE(datePaques(0).has_value());
    EXPECT_FALSE(datePaques(-5).has_value());
    EXPECT_FALSE(datePaques(32768).has_value());
    EXPECT_TRUE(datePaques(1).has_value());
    EXPECT_TRUE(datePaques(32767).has_value());
}

TEST(JoursFeries, Year2024)
{
    // Entries follow the calendar. The movable feasts come from Easter: 31 March plus 39 days is 9
    // May, plus 49 is 19 May. They carry no weekday, unlike the fixed ones.
    EXPECT_EQ(joursFeries("2024"),
              "01/01     Jour de l'an   (lundi);"
              "31/03     Pâques;"
              "01/04     Lundi de Pâques;"
              "01/05     Fête du travail   (mercredi);"
              "08/05     Victoire 1945   (mercredi);"
              "09/05     Jeudi de l'Ascencion;"
              "19/05     Pentecôte;"
              "20/05     Lundi de Pentecôte;"
              "14/07     Fête nationale   (dimanche);"
              "15/08     Assomption   (jeudi);"
              "01/11     Toussaint   (vendredi);"
              "11/11     Armistice 1918   (lundi);"
              "25/12     Noël   (mercredi);");
}

TEST(JoursFeries, Year2008AscensionOnLabourDay)
{
    // Easter falls on 23 March, so Ascension, 39 days later, is 1 May. Both entries must remain
    // for the one day.
    const auto list = joursFeries("2008");
    ASSERT_TRUE(list.has_value());
    EXPECT_NE(list->find("01/05     Fête du travail   (jeudi);"), std::string::npos);
    EXPECT_NE(list->find("01/05     Jeudi de l'Ascencion;"), std::string::npos);
}

class JoursFeriesRefused : public testing::TestWithParam<const char*> {};

TEST_P(JoursFeriesRefused, GivesNoList)
{
    EXPECT_FALSE(joursFeries(GetParam()).has_value());
    EXPECT_FALSE(holidaysMessage(GetParam()).has_value());
}

// Four digits are required, without sign, space or comma. "0000" has them but is year 0, for which
// there is no Easter date.
INSTANTIATE_TEST_SUITE_P(Table, JoursFeriesRefused,
                         testing::Values("", "24", "20245", "abcd", "20,5", "-202", " 202", "0000", "2e03"));

TEST(HolidaysMessage, EndsWithTwoLineFeedsAfterChristmas)
{
    const auto message = holidaysMessage("2024");
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->starts_with("Liste des 13 jours fériés de l'année 2024 :\n\n01/01     Jour de l'an   (lundi)\n"));
    EXPECT_TRUE(message->ends_with("25/12     Noël   (mercredi)\n\n"));
    size_t lines = 0;
    for (char c : *message) lines += c == '\n';
    // Two line feeds end the heading, then one follows each of the 13 holidays and one more closes
    // the message.
    EXPECT_EQ(lines, 2u + 14u);
}

TEST(JoursFeries, EarlyYearsUseTheSameFormula)
{
    // A leading zero is accepted.
    const auto list = joursFeries("0800");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->substr(0, 5), "01/01");
}

}  // namespace
