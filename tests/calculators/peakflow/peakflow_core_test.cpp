/*
 * Checks the rules of the peak flow calculation alone, with neither window nor database. They
 * follow the path of a measure: category and age give a table name, the category gives the
 * heights, the height picks a row of the table, the typed answer becomes a whole number, and the
 * two values give a percentage, a verdict, its colours and the text. Values travel as strings, as
 * in the fields of the window, so empty and unreadable ones are cases of their own. The functions
 * are called with all they need, so the tests can run in any order.
 */
#include "calculators/peakflow/peakflow_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::peakflow;

TEST(SelectionTable, NamesTheTableFromCategoryAndAge)
{
    // The second argument is an index into the ages, not an age: index 0 is 15 and each step adds
    // five, so 5 gives 40 and 14 gives 85.
    EXPECT_EQ(selectionTable(Category::Homme, 0), "H15");
    EXPECT_EQ(selectionTable(Category::Homme, 14), "H85");
    EXPECT_EQ(selectionTable(Category::Femme, 5), "F40");
    EXPECT_EQ(selectionTable(Category::Enfant, 7), "ENF");
    // Children have a single table, so the index is ignored, even at -1 when no age is chosen. For
    // adults an index outside 0 to 14 gives an empty name.
    EXPECT_EQ(selectionTable(Category::Enfant, -1), "ENF");
    EXPECT_EQ(selectionTable(Category::Homme, 15), "");
    EXPECT_EQ(selectionTable(Category::Femme, -1), "");
    const auto ages = ageEntries();
    ASSERT_EQ(ages.size(), 15u);
    EXPECT_EQ(ages.front(), "15");
    EXPECT_EQ(ages.back(), "85");
}

struct HeightCase {
    const char* name;
    Category category;
    // The height selected before the category changed; empty when there was none.
    const char* previous;
    size_t count;
    const char* first;
    const char* last;
    const char* chosen;
};

class ListeTaille : public testing::TestWithParam<HeightCase> {};

TEST_P(ListeTaille, KeepsThePreviousHeightWhenOffered)
{
    const HeightCase& c = GetParam();
    const HeightList list = listeTaille(c.category, c.previous);
    // ASSERT stops the test here if the count is wrong, which keeps front() and back() from being
    // called on an empty list.
    ASSERT_EQ(list.heights.size(), c.count);
    EXPECT_EQ(list.heights.front(), c.first);
    EXPECT_EQ(list.heights.back(), c.last);
    // at() throws on an index outside the list, and a negative chosenIndex becomes a huge one
    // through the cast, so a height that was not found fails the test instead of reading past the
    // end.
    EXPECT_EQ(list.heights.at(static_cast<size_t>(list.chosenIndex)), c.chosen);
}

// The count is (last - first) / 5 + 1: 7 from 150 to 180, 17 from 100 to 180. The case names
// become test names, so they have to be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ListeTaille,
    testing::Values(HeightCase{"homme_to_femme_keeps_160", Category::Femme, "160", 7, "150", "180", "160"},
                    HeightCase{"femme_150_to_homme_takes_160", Category::Homme, "150", 7, "160", "190", "160"},
                    HeightCase{"homme_190_to_femme_takes_150", Category::Femme, "190", 7, "150", "180", "150"},
                    HeightCase{"femme_175_to_enfant_keeps_175", Category::Enfant, "175", 17, "100", "180", "175"},
                    HeightCase{"enfant_100_to_homme_takes_160", Category::Homme, "100", 7, "160", "190", "160"},
                    HeightCase{"nothing_before", Category::Homme, "", 7, "160", "190", "160"}),
    [](const testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

TEST(TheoreticalFor, TakesTheFirstRowOfTheHeight)
{
    // A few rows of H15 as shipped, and a duplicate to show the first wins.
    const std::vector<ReferenceRow> h15 = {{"160", "523"}, {"165", "531"}, {"170", "538"}, {"170", "999"}};
    EXPECT_EQ(theoreticalFor(h15, "165"), "531");
    EXPECT_EQ(theoreticalFor(h15, "170"), "538");
    // No row for the height gives no value: the neighbouring rows are not used to estimate one.
    EXPECT_EQ(theoreticalFor(h15, "175"), std::nullopt);
    EXPECT_EQ(theoreticalFor({}, "160"), std::nullopt);
}

struct MeasuredCase {
    const char* name;
    const char* answer;
    bool valid;
    int value;
};

class ReadMeasured : public testing::TestWithParam<MeasuredCase> {};

TEST_P(ReadMeasured, RoundsHalvesToEven)
{
    const MeasuredCase& c = GetParam();
    const auto value = readMeasured(c.answer);
    // Must stop the test on a mismatch: the value is dereferenced below, which is undefined on an
    // empty optional.
    ASSERT_EQ(value.has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(*value, c.value);
    }
}

// Accepted measures fit a signed 32-bit integer: 2147483647 passes, 3000000000 is refused and not
// cut down. Zero in a refused case is only a filler, never compared.
INSTANTIATE_TEST_SUITE_P(Table, ReadMeasured,
                         testing::Values(MeasuredCase{"whole", "400", true, 400},
                                         MeasuredCase{"half_401_5_to_402", "401,5", true, 402},
                                         MeasuredCase{"half_402_5_to_402", "402,5", true, 402},
                                         MeasuredCase{"empty", "", false, 0}, MeasuredCase{"text", "abc", false, 0},
                                         MeasuredCase{"negative", "-400", false, 0},
                                         MeasuredCase{"beyond_32_bits", "3000000000", false, 0},
                                         MeasuredCase{"largest_32_bits", "2147483647", true, 2147483647}),
                         [](const testing::TestParamInfo<MeasuredCase>& info) { return std::string(info.param.name); });

struct VerdictCase {
    const char* name;
    const char* theoretical;
    const char* measured;
    // Wider than the measure, because a huge measure over a small theoretical value gives a very
    // large percentage.
    long long percent;
    const char* verdict;
    Rgb background;
    Rgb text;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, FollowsThePercentage)
{
    const VerdictCase& c = GetParam();
    const Result r = inscritResultat({Category::Homme, "15", "160", c.theoretical, c.measured});
    // The percentage, verdict and colours are compared only for a result to show, so another
    // action ends the test here.
    ASSERT_EQ(r.action, Result::Action::Show);
    EXPECT_EQ(r.percent, c.percent);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.background, c.background);
    EXPECT_EQ(r.textColour, c.text);
}

constexpr Rgb kGreen{150, 255, 155}, kOrange{255, 200, 0}, kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255},
    kBlack{0, 0, 0};

// The verdict is chosen on the rounded percentage: below 50 danger, 50 to 79 attention, 80 to 99
// well, from 100 no problem. In the last case 2147483647 x 100 / 500 gives 429496729 after
// rounding, though the product 214748364700 is far beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, Verdict,
    testing::Values(VerdictCase{"p80_tout_va_bien", "500", "400", 80, "Tout va bien", kGreen, kBlue},
                    VerdictCase{"p79_8_rounds_to_80", "500", "399", 80, "Tout va bien", kGreen, kBlue},
                    VerdictCase{"p79_attention", "500", "397", 79, "Attention !", kOrange, kBlue},
                    VerdictCase{"p50_attention", "500", "250", 50, "Attention !", kOrange, kBlue},
                    VerdictCase{"p49_danger", "500", "245", 49, "DANGER  !!!", kRed, kWhite},
                    VerdictCase{"p99_tout_va_bien", "500", "495", 99, "Tout va bien", kGreen, kBlue},
                    VerdictCase{"p100_pas_de_probleme", "500", "500", 100, "Vraiment pas de problème !", kWhite,
                                kBlack},
                    // 99.5 % goes to the even neighbour, 100.
                    VerdictCase{"p99_5_to_even_100", "200", "199", 100, "Vraiment pas de problème !", kWhite, kBlack},
                    // 80.5 % goes to 80, 81.5 % to 82.
                    VerdictCase{"p80_5_to_even_80", "200", "161", 80, "Tout va bien", kGreen, kBlue},
                    VerdictCase{"p0_danger", "500", "0", 0, "DANGER  !!!", kRed, kWhite},
                    VerdictCase{"huge_measure_no_overflow", "500", "2147483647", 429496729, "Vraiment pas de problème !",
                                kWhite, kBlack}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(InscritResultat, WritesTheFullText)
{
    // 400 / 483 is 82.8%, rounded to 83.
    const Result r = inscritResultat({Category::Femme, "40", "165", "483", "400"});
    EXPECT_EQ(r.text,
              "\r\nAge = 40 ans      Taille = 165 cm\r\nDEP Théorique = 483     DEP mesuré = 400\r\n"
              "Le taux mesuré est à 83% de la normale\r\nTout va bien");
}

TEST(InscritResultat, ChildQuotesTheCategoryInsteadOfAnAge)
{
    // The age of 15 is passed but must not appear: a child's text quotes the category.
    const Result r = inscritResultat({Category::Enfant, "15", "120", "200", "150"});
    EXPECT_EQ(r.text,
              "\r\nAge = < 15 ans      Taille = 120 cm\r\nDEP Théorique = 200     DEP mesuré = 150\r\n"
              "Le taux mesuré est à 75% de la normale\r\nAttention !");
}

TEST(InscritResultat, NoMeasureClearsAndNoTheoreticalKeeps)
{
    // The two actions differ: without a measure the result is emptied, while without a usable
    // theoretical value the text already shown stays. Zero counts as unusable, since it would be
    // the divisor, and so does text such as n/a. A value with decimals is read: 523 over 523.0 is
    // 100%.
    EXPECT_EQ(inscritResultat({Category::Homme, "15", "160", "523", ""}).action, Result::Action::Clear);
    EXPECT_EQ(inscritResultat({Category::Homme, "15", "160", "", "400"}).action, Result::Action::KeepAsIs);
    EXPECT_EQ(inscritResultat({Category::Homme, "15", "160", "0", "400"}).action, Result::Action::KeepAsIs);
    EXPECT_EQ(inscritResultat({Category::Homme, "15", "160", "n/a", "400"}).action, Result::Action::KeepAsIs);
    EXPECT_EQ(inscritResultat({Category::Homme, "15", "160", "523.0", "523"}).percent, 100);
}

}  // namespace
