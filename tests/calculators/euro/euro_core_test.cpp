/*
 * Checks the text-in, text-out part of the converter, with no window and no file. One table runs
 * conversion over an amount and a rate and compares the status and both results; the other tests
 * cover the rate typed by the user and the captions built from a rate and a currency. The tests
 * share no state, so they can run in any order.
 */
#include "calculators/euro/euro_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::euro;
using Status = ConversionResult::Status;

// The amount divided by the rate gives euros, multiplied by it gives national, both rounded to two
// decimals: 12,5 / 6,55957 = 1,9056 gives 1,91 and 12,5 x 6,55957 = 81,9946 gives 81,99.
struct ConversionCase {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* amount;
    const char* rate;
    Status status;
    const char* euros;
    const char* national;
};

class ConversionTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTable, ConvertsBothWays)
{
    const ConversionCase& c = GetParam();
    const ConversionResult r = conversion(c.amount, c.rate);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.euros, c.euros);
    EXPECT_EQ(r.national, c.national);
}

// An empty amount has its own status, apart from an error, but both leave the two results empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionTable,
    testing::Values(ConversionCase{"hundred_francs", "100", "6,55957", Status::Converted, "15,24", "655,96"},
                    ConversionCase{"one", "1", "6,55957", Status::Converted, "0,15", "6,56"},
                    ConversionCase{"decimal_amount", "12,5", "6,55957", Status::Converted, "1,91", "81,99"},
                    ConversionCase{"negative_amount", "-100", "6,55957", Status::Converted, "-15,24", "-655,96"},
                    ConversionCase{"deutschmark", "100", "1,95583", Status::Converted, "51,13", "195,58"},
                    ConversionCase{"empty_amount", "", "6,55957", Status::Empty, "", ""},
                    ConversionCase{"letters", "cent", "6,55957", Status::Error, "", ""},
                    ConversionCase{"point_amount", "12.5", "6,55957", Status::Error, "", ""},
                    ConversionCase{"rate_zero", "100", "0", Status::Error, "", ""},
                    ConversionCase{"rate_not_a_number", "100", "abc", Status::Error, "", ""}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(RateAnswer, RefusesPointsAndNonNumbers)
{
    EXPECT_TRUE(checkRateAnswer("1,95583").valid);
    EXPECT_EQ(checkRateAnswer("1.95583").warning, kRatePointWarning);
    EXPECT_EQ(checkRateAnswer("").warning, kRateNotNumberWarning);
    EXPECT_EQ(checkRateAnswer("DM").warning, kRateNotNumberWarning);
    EXPECT_EQ(checkRateAnswer("0").warning, kRateNotNumberWarning);
    // A negative rate is a number, yet it gets the same warning as letters: zero and below are
    // refused together.
    EXPECT_EQ(checkRateAnswer("-2").warning, kRateNotNumberWarning);
}

TEST(Captions, CarryRateAndCurrency)
{
    EXPECT_EQ(rateCaption(kDefaultRate, kDefaultCurrency), "1 Euro = 6,55957 Francs");
    EXPECT_EQ(rateCaption("1,95583", "DM"), "1 Euro = 1,95583 DM");
    EXPECT_EQ(windowCaption("DM"), " Conversion Euros / DM");
}

}  // namespace
