/*
 * Tests the lookup of the saint of a day in a text of "ddmm","Name" lines: saintKey builds the key
 * from day and month, findSaint searches the bytes for it, and saintOfTheDay does so from a file.
 * The lookup rules are checked on a small made-up calendar. The last test applies the same
 * functions to the shipped file and also checks its line ends and encoding.
 */
#include "services/settings/saintcalendar.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

using tess::settings::findSaint;
using tess::settings::saintKey;

TEST(SaintKey, DayThenMonthOnTwoDigitsEach)
{
    EXPECT_EQ(saintKey(5, 3), "0503");
    EXPECT_EQ(saintKey(29, 2), "2902");
    EXPECT_EQ(saintKey(31, 12), "3112");
}

// Holds the awkward lines on purpose: two for 0103, one with an empty quoted name and one that
// stops after the comma.
const std::string Calendar =
    "\"2802\",\"Romain\"\r\n"
    "\"2902\",\"Auguste\"\r\n"
    "\"0103\",\"Aubin\"\r\n"
    "\"0103\",\"Second\"\r\n"
    "\"1508\",\"Assomption\"\r\n"
    "\"0601\",\"M\xE9laine\"\r\n"
    "\"0101\",\"\"\r\n"
    "\"0202\",\r\n";

// An empty optional means that no line has the key; an empty string means that the line is there
// but gives no name.
struct SaintCase {
    const char* name;
    std::string key;
    std::optional<std::string> saint;
};

std::ostream& operator<<(std::ostream& out, const SaintCase& c) { return out << c.name; }

class SaintLookup : public testing::TestWithParam<SaintCase> {};

TEST_P(SaintLookup, FindsTheFirstLineWithTheKey)
{
    EXPECT_EQ(findSaint(Calendar, GetParam().key), GetParam().saint);
}

// Key 2903 would be 29 March. It has no line here, and 2902 must not be taken for it.
INSTANTIATE_TEST_SUITE_P(
    Table, SaintLookup,
    testing::Values(SaintCase{"ordinary_day", "2802", "Romain"},
                    SaintCase{"leap_day_has_its_own_line", "2902", "Auguste"},
                    SaintCase{"first_match_wins", "0103", "Aubin"},
                    SaintCase{"accent_decoded_from_windows_1252", "0601", "Mélaine"},
                    SaintCase{"empty_name", "0101", ""},
                    SaintCase{"line_shorter_than_ten_gives_empty_name", "0202", ""},
                    SaintCase{"no_line_for_the_day", "3112", std::nullopt},
                    SaintCase{"key_compared_exactly", "2903", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved by an editor that adds a byte-order mark, the first day keeps its saint.
TEST(SaintLookup, AByteOrderMarkDoesNotHideTheFirstLine)
{
    // The mark stands before the opening quote of the first key, so a comparison from the first
    // byte would miss that line.
    EXPECT_EQ(findSaint("\xEF\xBB\xBF\"2802\",\"Romain\"\r\n", "2802"), "Romain");
}

TEST(SaintOfTheDay, MissingFileGivesNothing)
{
    TempFolder folder;
    EXPECT_EQ(tess::settings::saintOfTheDay(folder / "Saints.txt", 1, 1), std::nullopt);
}

// The file shipped with the program: one line per day of a leap year, in
// order, each "ddmm","Name" with CR LF, Windows-1252 and no empty name.
TEST(ShippedSaintsFile, HasOneNamedLinePerDayOfTheYear)
{
    const auto bytes = tess::files::readFile(TESS_SAINTS_FILE);
    ASSERT_TRUE(bytes.has_value()) << TESS_SAINTS_FILE;
    // February has 29 days, which makes the total 366 and requires a line for 2902.
    const int daysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string expectedKeys;
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= daysInMonth[month - 1]; ++day) {
            const auto saint = findSaint(*bytes, saintKey(day, month));
            ASSERT_TRUE(saint.has_value()) << saintKey(day, month);
            EXPECT_FALSE(saint->empty()) << saintKey(day, month);
            ++days;
        }
    }
    EXPECT_EQ(days, 366);
    EXPECT_EQ(findSaint(*bytes, "0101"), "Marie");
    EXPECT_EQ(findSaint(*bytes, "2902"), "Auguste");
    EXPECT_EQ(findSaint(*bytes, "0601"), "Mélaine");
    // Every line ends with CR LF, no lone LF, no UTF-8 left over.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        if ((*bytes)[i] == '\n') {
            // Keeps the index i - 1 on the next line from going below zero if the file began with
            // a line feed.
            ASSERT_GT(i, 0u);
            EXPECT_EQ((*bytes)[i - 1], '\r') << "line " << lines + 1;
            ++lines;
        }
    }
    // The loop above found 366 different keys, so exactly 366 lines leave no room for a duplicate
    // or a stray line.
    EXPECT_EQ(lines, 366u);
    EXPECT_EQ(bytes->back(), '\n');
    // 0xC3 is the first byte of é and other accented letters in UTF-8. In Windows-1252 é is the
    // single byte 0xE9.
    EXPECT_EQ(bytes->find("\xC3"), std::string::npos) << "UTF-8 sequence in a Windows-1252 file";
}

}  // namespace
