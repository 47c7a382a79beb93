/*
 * Checks the reading, rounding and writing of numbers with a decimal comma. Most functions have a
 * table of named rows run through one parameterized test, with short separate tests for non-finite
 * values and single precision. Two rounding rules live side by side and must not be mixed up: the
 * text formats round a half away from zero, while roundHalfEven and roundHalfEvenTo take the even
 * neighbour.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using tess::num::format00_00;
using tess::num::format0_00;
using tess::num::formatPlain;
using tess::num::parseNumber;
using tess::num::roundHalfEven;

// Defined before the table below, which keeps a pointer to its text.
const std::string kFourHundredNines(400, '9');

// dates_test.cpp has a ParseCase with other fields; the unnamed namespaces keep the two types
// apart if both files are linked into one program.
struct ParseCase {
    const char* name;
    const char* text;
    bool isNumber;
    // Ignored when isNumber is false; such rows hold 0 as a filler.
    double value;
};

class ParseNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, FollowsTheReadingRule)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseNumber(c.text);
    // Has to be an ASSERT: on a mismatch the test ends before an empty optional is dereferenced.
    ASSERT_EQ(parsed.has_value(), c.isNumber) << '"' << c.text << '"';
    if (c.isNumber) {
        // Allows a few units in the last place, so a result that differs from the literal only by
        // the final rounding still passes.
        EXPECT_DOUBLE_EQ(*parsed, c.value);
    }
}

// The comma is the only decimal mark. A point is refused even in "1.500", which could mean 1500 or
// 1.5. One digit on either side of the comma is enough, so ",5" and "5," are read but "," is not,
// and a sign must touch what follows it. Four hundred nines exceed the largest double, about
// 1.8e308, and give no value instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumber,
    testing::Values(ParseCase{"empty", "", false, 0}, ParseCase{"only_spaces", "   ", false, 0},
                    ParseCase{"lone_comma", ",", false, 0}, ParseCase{"lone_sign", "-", false, 0},
                    ParseCase{"sign_and_comma", "+,", false, 0},
                    ParseCase{"decimal_comma", "1,2", true, 1.2},
                    ParseCase{"two_commas", "1,2,3", false, 0},
                    ParseCase{"spaces_around", " 12 ", true, 12}, ParseCase{"tab_around", "\t7\t", true, 7},
                    ParseCase{"minus", "-5", true, -5}, ParseCase{"plus", "+5", true, 5},
                    ParseCase{"two_signs", "--5", false, 0}, ParseCase{"sign_after_space", "- 5", false, 0},
                    ParseCase{"exponent", "1e3", false, 0}, ParseCase{"trailing_letters", "12abc", false, 0},
                    ParseCase{"decimal_point", "1.5", false, 0},
                    ParseCase{"thousands_point", "1.500", false, 0},
                    ParseCase{"inner_space", "1 000", false, 0},
                    ParseCase{"leading_comma", ",5", true, 0.5}, ParseCase{"trailing_comma", "5,", true, 5},
                    ParseCase{"negative_decimal", "-0,5", true, -0.5},
                    ParseCase{"leading_zeros", "007", true, 7},
                    ParseCase{"euro_rate", "6,55957", true, 6.55957},
                    ParseCase{"hex", "0x10", false, 0}, ParseCase{"infinity_word", "inf", false, 0},
                    ParseCase{"nan_word", "nan", false, 0},
                    ParseCase{"too_large", kFourHundredNines.c_str(), false, 0}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    double value;
    const char* pattern0_00;
    // Differs from the other pattern by at least two digits before the comma. The minus sign is
    // not counted in that width: -0.5 gives "-00,50".
    const char* pattern00_00;
};

class FormatPatterns : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPatterns, RoundsHalfAwayFromZeroOnTheStoredValue)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(format0_00(c.value), c.pattern0_00);
    EXPECT_EQ(format00_00(c.value), c.pattern00_00);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatPatterns,
    testing::Values(FormatCase{"whole", 25.0, "25,00", "25,00"},
                    FormatCase{"small_whole", 5.3, "5,30", "05,30"},
                    FormatCase{"zero", 0.0, "0,00", "00,00"},
                    FormatCase{"negative_half", -0.5, "-0,50", "-00,50"},
                    // 0.125 is exact in binary: a true half, rounded away from zero.
                    FormatCase{"exact_half_0_125", 0.125, "0,13", "00,13"},
                    FormatCase{"exact_half_negative", -0.125, "-0,13", "-00,13"},
                    // 2.675 and 1.005 are stored just below the half.
                    FormatCase{"stored_below_2_675", 2.675, "2,67", "02,67"},
                    FormatCase{"stored_below_1_005", 1.005, "1,00", "01,00"},
                    FormatCase{"carry_to_new_digit", 9.995000000000001, "10,00", "10,00"},
                    FormatCase{"carry_99_999", 99.999, "100,00", "100,00"},
                    FormatCase{"negative_rounding_to_zero", -0.001, "0,00", "00,00"},
                    FormatCase{"large", 123456.789, "123456,79", "123456,79"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Empty text keeps a missing result apart from a real zero, which is written "0,00".
TEST(FormatPatterns, NonFiniteGivesEmptyText)
{
    EXPECT_EQ(format0_00(std::nan("")), "");
    EXPECT_EQ(format0_00(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(format00_00(-std::numeric_limits<double>::infinity()), "");
}

struct RoundCase {
    const char* name;
    double value;
    long long whole;
};

class RoundHalfEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, TakesTheEvenNeighbourOfAHalf)
{
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().whole);
}

// A half goes to the even side: 2.5 lies between 2 and 3 and gives 2, 17.5 gives 18. Anything off
// the half goes to the nearest whole, so 2.5000001 gives 3. NaN gives 0 and values outside long
// long stop at its limits.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfEven,
    testing::Values(RoundCase{"half_to_even_down_0_5", 0.5, 0}, RoundCase{"half_to_even_up_1_5", 1.5, 2},
                    RoundCase{"half_2_5", 2.5, 2}, RoundCase{"half_17_5", 17.5, 18},
                    RoundCase{"half_401_5", 401.5, 402}, RoundCase{"half_402_5", 402.5, 402},
                    RoundCase{"negative_half", -2.5, -2}, RoundCase{"negative_odd_half", -3.5, -4},
                    RoundCase{"just_above_half", 2.5000001, 3}, RoundCase{"just_below_half", 2.4999999, 2},
                    RoundCase{"nan_is_zero", std::nan(""), 0},
                    RoundCase{"huge_clamped", 1e300, std::numeric_limits<long long>::max()},
                    RoundCase{"huge_negative_clamped", -1e300, std::numeric_limits<long long>::min()}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

// roundHalfEven turns NaN into 0 and clamps huge values, so its result alone does not show a bad
// input; isWholeConvertible does. 1e19 is refused because long long ends near 9.22e18.
TEST(RoundHalfEven, ConvertibilityReportsOutOfRange)
{
    EXPECT_TRUE(tess::num::isWholeConvertible(402.5));
    EXPECT_FALSE(tess::num::isWholeConvertible(1e19));
    EXPECT_FALSE(tess::num::isWholeConvertible(std::nan("")));
    EXPECT_FALSE(tess::num::isWholeConvertible(std::numeric_limits<double>::infinity()));
}

struct DivCase {
    const char* name;
    long long dividend, divisor, quotient, remainder;
};

class TruncatedDivision : public testing::TestWithParam<DivCase> {};

TEST_P(TruncatedDivision, TruncatesTowardsZeroAndKeepsTheDividendSign)
{
    const DivCase& c = GetParam();
    EXPECT_EQ(tess::num::divTrunc(c.dividend, c.divisor), c.quotient);
    EXPECT_EQ(tess::num::remTrunc(c.dividend, c.divisor), c.remainder);
}

// In each row dividend = quotient * divisor + remainder: 60 = 8 * 7 + 4 and -7 = -3 * 2 - 1.
// Division rounding down would give -4 and 1 for the second, so the negative rows tell the two
// rules apart.
INSTANTIATE_TEST_SUITE_P(Table, TruncatedDivision,
                         testing::Values(DivCase{"positive", 60, 7, 8, 4}, DivCase{"negative_dividend", -7, 2, -3, -1},
                                         DivCase{"negative_divisor", 7, -2, -3, 1},
                                         DivCase{"both_negative", -7, -2, 3, -1}),
                         [](const testing::TestParamInfo<DivCase>& info) { return std::string(info.param.name); });

TEST(ToSingle, KeepsOnlySinglePrecision)
{
    // The single nearest to 0.1 widens to about 0.1000000015, so a toSingle that handed the double
    // back unchanged would fail here.
    EXPECT_NE(static_cast<double>(tess::num::toSingle(0.1)), 0.1);
    EXPECT_EQ(tess::num::toSingle(0.1), 0.1f);
}

struct PlainCase {
    const char* name;
    double value;
    // An upper limit, not a fixed width: trailing zeros are dropped, and the comma with them when
    // nothing follows.
    int decimals;
    const char* text;
};

class FormatPlain : public testing::TestWithParam<PlainCase> {};

TEST_P(FormatPlain, DropsUselessDigits)
{
    const PlainCase& c = GetParam();
    EXPECT_EQ(formatPlain(c.value, c.decimals), c.text);
}

// Halves go away from zero here: 12.5 without decimals gives "13", where roundHalfEven would give
// 12. -0.0001 rounds to zero at two decimals and loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPlain,
    testing::Values(PlainCase{"whole", 3.0, 15, "3"}, PlainCase{"one_decimal", 2.5, 15, "2,5"},
                    PlainCase{"tenth_stored_inexactly", 0.1, 15, "0,1"},
                    PlainCase{"rounded_half_away", -0.125, 2, "-0,13"}, PlainCase{"zero", 0.0, 2, "0"},
                    PlainCase{"tiny_negative", -0.0001, 2, "0"}, PlainCase{"no_decimals", 12.5, 0, "13"}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct SignificantCase {
    const char* name;
    double value;
    // Counts digits from the first non-zero one, not decimals after the comma, so 0.000125 uses
    // three of its seven.
    int digits;
    const char* text;
};

class FormatSignificant : public testing::TestWithParam<SignificantCase> {};

TEST_P(FormatSignificant, WritesLikeASingleOrADouble)
{
    const SignificantCase& c = GetParam();
    EXPECT_EQ(tess::num::formatSignificant(c.value, c.digits), c.text);
}

// 0.7f is stored as about 0.69999999, and 65 times that is about 45.4999992; at seven digits this
// rounds to 45.50000 and is written "45,5". Whole digits past the limit become zeros, not an
// exponent: 123456789 gives "123456800".
INSTANTIATE_TEST_SUITE_P(
    Table, FormatSignificant,
    testing::Values(SignificantCase{"single_product_65_x_0_7", 65.0 * static_cast<double>(0.7f), 7, "45,5"},
                    SignificantCase{"single_0_7", static_cast<double>(0.7f), 7, "0,7"},
                    SignificantCase{"double_0_1", 0.1, 15, "0,1"},
                    SignificantCase{"whole", 7800.0, 7, "7800"},
                    SignificantCase{"negative", -2047.5, 15, "-2047,5"},
                    SignificantCase{"small", 0.000125, 7, "0,000125"},
                    SignificantCase{"large_whole", 123456789.0, 7, "123456800"},
                    SignificantCase{"zero", 0.0, 7, "0"},
                    SignificantCase{"rounds_up_a_digit", 9.99999999, 7, "10"}),
    [](const testing::TestParamInfo<SignificantCase>& info) { return std::string(info.param.name); });

TEST(FormatSignificant, NonFiniteGivesEmptyText)
{
    EXPECT_EQ(tess::num::formatSignificant(std::nan(""), 7), "");
    EXPECT_EQ(tess::num::formatDouble(std::numeric_limits<double>::infinity()), "");
}

struct RoundToCase {
    const char* name;
    double value;
    int decimals;
    double rounded;
};

// The half is judged on the decimal value, not on the stored one. 2.675 is stored just below the
// half, yet gives 2.68 here, where format0_00 writes "2,67".
class RoundHalfEvenTo : public testing::TestWithParam<RoundToCase> {};

TEST_P(RoundHalfEvenTo, RoundsTheDecimalHalfToEven)
{
    // Results such as 2.68 have no exact binary form, so the comparison leaves room for a few
    // last-place units.
    EXPECT_DOUBLE_EQ(tess::num::roundHalfEvenTo(GetParam().value, GetParam().decimals), GetParam().rounded);
}

// The last kept digit ends up even: 0.125 lies between 0.12 and 0.13 and gives 0.12, 0.135 gives
// 0.14, and 1.005 gives 1.00. With 0 decimals, 402.5 gives 402, as roundHalfEven does.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenTo,
                         testing::Values(RoundToCase{"exact_half_down_0_125", 0.125, 2, 0.12},
                                         RoundToCase{"decimal_half_up_0_135", 0.135, 2, 0.14},
                                         RoundToCase{"decimal_half_2_675", 2.675, 2, 2.68},
                                         RoundToCase{"decimal_half_1_005", 1.005, 2, 1.0},
                                         RoundToCase{"not_a_half", 0.76923, 2, 0.77},
                                         RoundToCase{"negative_half", -0.125, 2, -0.12},
                                         RoundToCase{"whole_half", 402.5, 0, 402.0}),
                         [](const testing::TestParamInfo<RoundToCase>& info) { return std::string(info.param.name); });

// A plain character swap that does not ask whether the text is a number: "1.2.3" becomes "1,2,3",
// which parseNumber refuses.
TEST(PointToComma, TurnsEveryPoint)
{
    EXPECT_EQ(tess::num::pointToComma("12.5"), "12,5");
    EXPECT_EQ(tess::num::pointToComma("1.2.3"), "1,2,3");
    EXPECT_EQ(tess::num::pointToComma(""), "");
}

}  // namespace
