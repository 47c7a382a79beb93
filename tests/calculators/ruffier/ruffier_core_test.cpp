/*
 * Checks how three pulse rates become an index, a category and a summary, when a subject is
 * declared unfit, how a typed count places a slider, and when the chronometer stops. Most cases
 * are table rows fed to one parameterized body, so a new case is a new row. Rates reach assess
 * twice, as integers for the index and as caption texts for the fitness limits, and the tests vary
 * the two apart. Expected texts are compared whole, decimal comma and CRLF included.
 */
#include "calculators/ruffier/ruffier_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::ruffier;

// The name becomes the end of the test's name, so it must be unique in its table and hold just
// letters, digits and underscores.
struct IndexCase {
    const char* name;
    int p1, p2, p3;
    const char* indexText;
    const char* category;
};

class CalculRD : public testing::TestWithParam<IndexCase> {};

TEST_P(CalculRD, ClassesTheIndex)
{
    const IndexCase& c = GetParam();
    const IndexResult r = calculRD(c.p1, c.p2, c.p3);
    EXPECT_EQ(r.indexText, c.indexText);
    EXPECT_EQ(r.category, c.category);
}

// The rows agree with ((p2 - 70) + 2 * (p3 - p1)) / 10: 68, 100, 80 gives (30 + 24) / 10 = 5,40.
// The upper limit of a class belongs to it: 8,00 is still Moyen, and one more beat in p2 adds 0,10
// and makes it Mauvais.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculRD,
    testing::Values(IndexCase{"start_values_bon", 68, 100, 80, "5,40", "Bon"},
                    IndexCase{"zero_excellent", 60, 70, 60, "0,00", "Excellent !"},
                    IndexCase{"p2_140_mauvais", 68, 140, 80, "9,40", "Mauvais"},
                    IndexCase{"exactly_8_moyen", 60, 150, 60, "8,00", "Moyen"},
                    IndexCase{"just_above_8_mauvais", 60, 151, 60, "8,10", "Mauvais"},
                    IndexCase{"exactly_6_bon", 60, 130, 60, "6,00", "Bon"},
                    IndexCase{"just_above_6_moyen", 60, 131, 60, "6,10", "Moyen"},
                    IndexCase{"exactly_3_excellent", 60, 100, 60, "3,00", "Excellent !"},
                    IndexCase{"just_above_3_bon", 60, 101, 60, "3,10", "Bon"},
                    IndexCase{"negative_index_keeps_its_sign", 70, 65, 70, "-0,50", "Excellent !"}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(Captions, RatesCarryALeadingSpaceExceptAtRest)
{
    EXPECT_EQ(rateCaption(Row::P1, 68), "68");
    EXPECT_EQ(rateCaption(Row::P2, 100), " 100");
    EXPECT_EQ(rateCaption(Row::P3, 80), " 80");
    // 68 / 4 = 17 needs no rounding. The two halves below go opposite ways, which tells rounding
    // to even from rounding up.
    EXPECT_EQ(countCaption(68), "4 x 17");
    EXPECT_EQ(countCaption(70), "4 x 18");  // 17.5 goes to the even 18
    EXPECT_EQ(countCaption(66), "4 x 16");  // 16.5 goes to the even 16
}

TEST(Assess, StartValuesGiveTheFiveLineSummary)
{
    const Display d = assess(68, 100, 80, rateCaption(Row::P1, 68), rateCaption(Row::P2, 100), rateCaption(Row::P3, 80));
    EXPECT_FALSE(d.unfit);
    EXPECT_EQ(d.indexText, "5,40");
    EXPECT_EQ(d.category, "Bon");
    // The P2 and P3 captions go in with their leading space, hence the two spaces after those
    // colons.
    EXPECT_EQ(d.summary,
              "\r\nPouls au repos : 68\r\nPouls après 30 flexions :  100\r\nPouls en récupèration :  80\r\n"
              "Indice de Ruffier Dickson : 5,40\r\nCATEGORIE : Bon");
}

struct FitnessCase {
    const char* name;
    const char* rp1;
    const char* rp2;
    const char* rp3;
    bool unfit;
};

class Fitness : public testing::TestWithParam<FitnessCase> {};

TEST_P(Fitness, ChecksEveryLimitOnBothSides)
{
    const FitnessCase& c = GetParam();
    // The integers stay the same for all rows, so the verdict can change through the captions
    // alone, and a fit row keeps the index 5,40 whatever its captions say.
    const Display d = assess(68, 100, 80, c.rp1, c.rp2, c.rp3);
    EXPECT_EQ(d.unfit, c.unfit);
    if (c.unfit) {
        EXPECT_EQ(d.summary, kUnfitSummary);
        EXPECT_EQ(d.category, "Inapte");
        EXPECT_EQ(d.indexText, "");
    } else {
        EXPECT_EQ(d.indexText, "5,40");
    }
}

// The limits themselves are fit: 45 and 120 for P1, 70 and 170 for P2, 50 and 130 for P3. "120,5"
// must be read with its decimals, since cut to 120 it would pass.
INSTANTIATE_TEST_SUITE_P(
    Table, Fitness,
    testing::Values(FitnessCase{"p1_45_fit", "45", " 100", " 80", false},
                    FitnessCase{"p1_44_unfit", "44", " 100", " 80", true},
                    FitnessCase{"p1_120_fit", "120", " 100", " 80", false},
                    FitnessCase{"p1_decimal_120_5_unfit", "120,5", " 100", " 80", true},
                    FitnessCase{"p1_count_10_gives_40_unfit", "40", " 100", " 80", true},
                    FitnessCase{"p2_70_fit", "68", " 70", " 80", false},
                    FitnessCase{"p2_65_unfit", "68", " 65", " 80", true},
                    FitnessCase{"p2_170_fit", "68", " 170", " 80", false},
                    FitnessCase{"p2_175_unfit", "68", " 175", " 80", true},
                    FitnessCase{"p3_50_fit", "68", " 100", " 50", false},
                    FitnessCase{"p3_45_unfit", "68", " 100", " 45", true},
                    FitnessCase{"p3_130_fit", "68", " 100", " 130", false},
                    FitnessCase{"p3_135_unfit", "68", " 100", " 135", true},
                    FitnessCase{"unreadable_caption_unfit", "", " 100", " 80", true}),
    [](const testing::TestParamInfo<FitnessCase>& info) { return std::string(info.param.name); });

TEST(Assess, UnfitNoticeText)
{
    // The std::string makes this a comparison of characters; two bare char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(kUnfitSummary), "\r\n  SUJET INAPTE !\r\n\r\n    DEMANDER\r\n        AVIS CARDIOLOGIQUE");
}

struct CountCase {
    const char* name;
    Row row;
    const char* answer;
    int slider;
    // True when the rate falls outside the row's limits; a rate exactly on a limit counts as
    // inside.
    bool typedCaptionStays;
    // Has no leading space, even for P2 and P3, unlike what rateCaption() returns.
    const char* rateCaption;
};

class ReadCount : public testing::TestWithParam<CountCase> {};

TEST_P(ReadCount, PlacesTheSliderAndTheCaptions)
{
    const CountCase& c = GetParam();
    const CountEntry e = readCount(c.row, c.answer);
    // Stops here on a refused answer, whose other fields mean nothing to the checks below.
    ASSERT_TRUE(e.valid) << e.error;
    EXPECT_EQ(e.sliderValue, c.slider);
    EXPECT_EQ(e.typedCaptionStays, c.typedCaptionStays);
    EXPECT_EQ(e.typedCountCaption, "4 x " + std::string(c.answer));
    EXPECT_EQ(e.rateCaption, c.rateCaption);
}

// The rate is four times the count: 11,3 gives 45,2 in the caption while the slider takes 45.
// Outside the limits the slider stands 5 beyond the nearest one, whatever the distance: P1 count
// 31 gives 124 and slider 125, count 0 gives slider 40.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadCount,
    testing::Values(CountCase{"p1_count_10_below", Row::P1, "10", 40, true, "40"},
                    CountCase{"p1_count_17_5_rounds_to_70", Row::P1, "17,5", 70, false, "70"},
                    CountCase{"p1_count_11_25_exactly_45", Row::P1, "11,25", 45, false, "45"},
                    CountCase{"p1_count_11_3_decimal_rate", Row::P1, "11,3", 45, false, "45,2"},
                    CountCase{"p1_count_30_exactly_120", Row::P1, "30", 120, false, "120"},
                    CountCase{"p1_count_31_above", Row::P1, "31", 125, true, "124"},
                    CountCase{"p2_count_17_below", Row::P2, "17", 65, true, "68"},
                    CountCase{"p2_count_25_within", Row::P2, "25", 100, false, "100"},
                    CountCase{"p2_count_43_above", Row::P2, "43", 175, true, "172"},
                    CountCase{"p3_count_12_below", Row::P3, "12", 45, true, "48"},
                    CountCase{"p3_count_20_within", Row::P3, "20", 80, false, "80"},
                    CountCase{"p3_count_33_above", Row::P3, "33", 135, true, "132"},
                    CountCase{"count_zero", Row::P1, "0", 40, true, "0"}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(ReadCount, RefusesWhatIsNotACount)
{
    // A sign is refused even before zero, and so is a decimal point, since the decimal mark is the
    // comma.
    for (const char* answer : {"abc", ",", "-5", "-0", "+3", "17.5", "101", "1e308", "12\n5", ""}) {
        const CountEntry e = readCount(Row::P1, answer);
        EXPECT_FALSE(e.valid) << answer;
        EXPECT_FALSE(e.error.empty()) << answer;
    }
}

struct TickCase {
    const char* name;
    // Both are seconds of the day, so now may be smaller than start after midnight.
    int start, now;
    const char* text;
    bool stop;
};

class Chrono : public testing::TestWithParam<TickCase> {};

TEST_P(Chrono, CountsToFortyFiveThenOuf)
{
    const TickCase& c = GetParam();
    const ChronoTick t = chronoTick(c.start, c.now);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.stop, c.stop);
}

// Across midnight a day of 86400 seconds is added: 10 - 86390 + 86400 = 20. 45 is still counted,
// and from 46 on the text is final and stop is set.
INSTANTIATE_TEST_SUITE_P(Table, Chrono,
                         testing::Values(TickCase{"first_tick", 1000, 1001, "1", false},
                                         TickCase{"forty_five", 1000, 1045, "45", false},
                                         TickCase{"forty_six_ouf", 1000, 1046, "Ouf !!!", true},
                                         TickCase{"across_midnight", 86390, 10, "20", false},
                                         TickCase{"across_midnight_ouf", 86390, 36, "Ouf !!!", true},
                                         TickCase{"woken_a_minute_later_ouf", 1000, 1075, "Ouf !!!", true}),
                         [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST(ChronoElapsed, MeasuredTimeWhateverItsLength)
{
    EXPECT_EQ(chronoElapsed(0).text, "0");
    EXPECT_EQ(chronoElapsed(-3).text, "0");  // a clock set back
    EXPECT_EQ(chronoElapsed(45).text, "45");
    EXPECT_TRUE(chronoElapsed(46).stop);
    // 3610 seconds taken modulo 60 would give 10 and let the chronometer run on.
    EXPECT_EQ(chronoElapsed(3600 + 10).text, "Ouf !!!");  // not the seconds of the minute
}

}  // namespace
