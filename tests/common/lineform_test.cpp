/*
 * Checks how file content is cut into lines and how lines are joined back with CR LF. The split
 * table fixes what counts as a line end, the join tests fix what is written, and a last test runs
 * one after the other to show that the list survives.
 */
#include "common/lineform.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string content;
    Lines lines;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.name; }

class LineFormSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(LineFormSplit, GivesTheLinesWithoutTheirEnds)
{
    EXPECT_EQ(tess::lineform::splitLines(GetParam().content), GetParam().lines);
}

// CR LF counts as one end, and a lone CR or LF also ends a line. An end closes a line and does not
// open another, so "\r\n" gives one empty line, not two.
INSTANTIATE_TEST_SUITE_P(
    Table, LineFormSplit,
    testing::Values(
        SplitCase{"empty_file", "", {}},
        SplitCase{"two_entries_crlf", "Agenda\r\n/opt/agenda\r\n", {"Agenda", "/opt/agenda"}},
        SplitCase{"last_line_without_end", "Agenda\r\n/opt/agenda", {"Agenda", "/opt/agenda"}},
        SplitCase{"three_lines_odd", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        SplitCase{"empty_line_kept", "a\r\n\r\nc\r\n", {"a", "", "c"}},
        SplitCase{"lone_lf", "a\nb\n", {"a", "b"}},
        SplitCase{"lone_cr", "a\rb", {"a", "b"}},
        SplitCase{"only_line_end", "\r\n", {""}},
        SplitCase{"spaces_and_quotes_kept", " \"x\" , y \r\n", {" \"x\" , y "}},
        SplitCase{"leading_utf8_bom_skipped", "\xEF\xBB\xBF" "Agenda\r\n/opt\r\n", {"Agenda", "/opt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineForm, JoinsEachLineWithCrLf)
{
    EXPECT_EQ(tess::lineform::joinLines({"Agenda", "/opt/agenda"}), "Agenda\r\n/opt/agenda\r\n");
    EXPECT_EQ(tess::lineform::joinLines({"", "x"}), "\r\nx\r\n");
    // No lines and one empty line stay distinct: the first is empty text, the second a lone CR LF.
    EXPECT_EQ(tess::lineform::joinLines({}), "");
}

// A pasted caption with a line break would become two lines and swap the
// caption and target of every entry after it.
TEST(LineForm, ALineBreakInsideALineBecomesASpace)
{
    // The CR LF pair becomes a single space, not two.
    EXPECT_EQ(tess::lineform::joinLines({"Martin\r\nNancy", "a\nb\rc"}),
              "Martin Nancy\r\na b c\r\n");
}

TEST(LineForm, JoinThenSplitGivesTheSameLines)
{
    // The empty third entry must come back, or the entries after it would move up by one. This
    // holds for lines without breaks inside, since joinLines turns those into spaces.
    const Lines lines = {"Tableur", "/usr/bin/tableur", "", "Page", "/home/a b/page.htm"};
    EXPECT_EQ(tess::lineform::splitLines(tess::lineform::joinLines(lines)), lines);
}

}  // namespace
