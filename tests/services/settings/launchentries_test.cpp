/*
 * Checks how launch menu entries are kept in Raccourcis_prg/Appli.ini, as a caption line followed
 * by a target line, in Windows-1252 with CR LF. Parsing is tested on byte strings; append, remove
 * and load work on a real file in a temporary folder, where the bytes on disk count as much as the
 * entries read back. Pairing rests on line position alone, hence the cases with odd line counts,
 * line breaks inside texts and byte-order marks. Other tests make reading or writing fail and
 * require the old file to stay.
 */
#include "services/settings/launchentries.h"

#include "tempfolder.h"
#include "tests/common/filesizelimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using tess::settings::LaunchEntry;
using tess::settings::LaunchEntryFile;
using Entries = std::vector<LaunchEntry>;

struct ParseCase {
    const char* name;
    std::string bytes;
    Entries entries;
};

// GoogleTest prints the parameter of a failing case; with this it shows the short name instead of
// a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class AppliIniRead : public testing::TestWithParam<ParseCase> {};

TEST_P(AppliIniRead, PairsCaptionsWithTargets)
{
    EXPECT_EQ(tess::settings::parseAppliIni(GetParam().bytes), GetParam().entries);
}

// The third row has three lines, so Tableur gets an empty target instead of being dropped. The
// last row shows the conversion from Windows-1252 bytes to the program's UTF-8 strings.
INSTANTIATE_TEST_SUITE_P(
    Table, AppliIniRead,
    testing::Values(
        ParseCase{"empty", "", {}},
        ParseCase{"one_entry", "Agenda\r\n/opt/agenda\r\n", {{"Agenda", "/opt/agenda"}}},
        ParseCase{"three_lines_second_without_target", "Agenda\r\n/opt/agenda\r\nTableur\r\n",
                  {{"Agenda", "/opt/agenda"}, {"Tableur", ""}}},
        ParseCase{"windows_1252_caption", "Num\xE9rateur\r\n/opt/n\r\n", {{"Numérateur", "/opt/n"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchEntryFile, AppendCreatesTheFolderAndWritesTwoLines)
{
    TempFolder folder;
    LaunchEntryFile file(folder.path());
    ASSERT_TRUE(file.append({"Éditeur", "/usr/bin/éditeur"}));
    ASSERT_TRUE(file.append({"Page", "/home/a/page.htm"}));
    // The literals are split after \xC9 and \xE9 because the next letter, d, is a hexadecimal
    // digit and would be read as part of the escape.
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"),
              "\xC9" "diteur\r\n/usr/bin/\xE9" "diteur\r\nPage\r\n/home/a/page.htm\r\n");
    EXPECT_EQ(file.load(), (Entries{{"Éditeur", "/usr/bin/éditeur"}, {"Page", "/home/a/page.htm"}}));
}

struct RemoveCase {
    const char* name;
    std::string before;
    LaunchEntry removed;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const RemoveCase& c) { return out << c.name; }

class LaunchEntryRemove : public testing::TestWithParam<RemoveCase> {};

// Removal passes through the scratch file TmpAppli.ini, which must be gone afterwards. The result
// is compared byte by byte, so the entries that stay must keep their order and line ends.
TEST_P(LaunchEntryRemove, RewritesTheFileWithoutTheEntry)
{
    TempFolder folder;
    folder.write("Raccourcis_prg/Appli.ini", GetParam().before);
    ASSERT_TRUE(LaunchEntryFile(folder.path()).remove(GetParam().removed));
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), GetParam().after);
    EXPECT_FALSE(folder.exists("Raccourcis_prg/TmpAppli.ini"));
}

// In the row whose target equals a caption, the lines X, B, /b, Y, B, /b form the pairs X with B,
// /b with Y, and B with /b. The entry to remove is the third pair, not lines two and three. With
// two identical entries, one call removes one of them.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchEntryRemove,
    testing::Values(
        RemoveCase{"only_entry_leaves_empty_file", "A\r\n/a\r\n", {"A", "/a"}, ""},
        RemoveCase{"middle_entry", "A\r\n/a\r\nB\r\n/b\r\nC\r\n/c\r\n", {"B", "/b"}, "A\r\n/a\r\nC\r\n/c\r\n"},
        RemoveCase{"first_of_two_identical", "A\r\n/a\r\nA\r\n/a\r\n", {"A", "/a"}, "A\r\n/a\r\n"},
        // The target "B" is followed by the line "/b": read one line at a time,
        // it would be taken for the entry and two entries would be torn.
        RemoveCase{"target_equal_to_caption_not_taken_for_entry", "X\r\nB\r\n/b\r\nY\r\nB\r\n/b\r\n",
                   {"B", "/b"}, "X\r\nB\r\n/b\r\nY\r\n"},
        RemoveCase{"pasted_line_break_matches_the_stored_space", "A\r\n/a\r\nMartin Nancy\r\n/m\r\n",
                   {"Martin\r\nNancy", "/m"}, "A\r\n/a\r\n"},
        RemoveCase{"last_entry_without_target", "A\r\n/a\r\nB\r\n", {"B", ""}, "A\r\n/a\r\n"},
        // A byte-order mark before the first caption stays the file's first bytes.
        RemoveCase{"byte_order_mark_kept_removing_another", "\xEF\xBB\xBF" "A\r\n/a\r\nB\r\n/b\r\n", {"B", "/b"},
                   "\xEF\xBB\xBF" "A\r\n/a\r\n"},
        RemoveCase{"byte_order_mark_kept_removing_the_first", "\xEF\xBB\xBF" "A\r\n/a\r\nB\r\n/b\r\n", {"A", "/a"},
                   "\xEF\xBB\xBF" "B\r\n/b\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry changed or removed elsewhere since the menu was read: the removal
// is a failure, said as such, and the file is left as it is.
TEST(LaunchEntryFile, ARemovalThatMatchesNothingFailsAndChangesNothing)
{
    TempFolder folder;
    const std::string old = "A\r\n/a\r\n";
    folder.write("Raccourcis_prg/Appli.ini", old);
    // The caption exists but its target is /a, not /z: both halves must match before an entry is
    // removed.
    const auto removed = LaunchEntryFile(folder.path()).remove({"A", "/z"});
    EXPECT_FALSE(removed);
    EXPECT_EQ(removed.error, LaunchEntryFile::NotFoundError);
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), old);
    EXPECT_FALSE(folder.exists("Raccourcis_prg/TmpAppli.ini"));
}

TEST(LaunchEntryFile, AppendKeepsTheByteOrderMark)
{
    TempFolder folder;
    // Without a line end added after /a, the new caption would be glued to it as /aB and the
    // pairing would be lost.
    folder.write("Raccourcis_prg/Appli.ini", "\xEF\xBB\xBF" "A\r\n/a");  // last line unended
    LaunchEntryFile file(folder.path());
    ASSERT_TRUE(file.append({"B", "/b"}));
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), "\xEF\xBB\xBF" "A\r\n/a\r\nB\r\n/b\r\n");
    EXPECT_EQ(file.load(), (Entries{{"A", "/a"}, {"B", "/b"}}));
}

// B is a caption without a target. Append ends its line and adds an empty one as its target, so
// the new caption falls on line five, a caption position. Line breaks inside the new texts become
// a single space, CR LF included, or they would add lines and shift the pairs.
TEST(LaunchEntryFile, AppendKeepsEveryEntryAPairOfLines)
{
    TempFolder folder;
    folder.write("Raccourcis_prg/Appli.ini", "A\r\n/a\r\nB");  // odd, last line unended
    LaunchEntryFile file(folder.path());
    ASSERT_TRUE(file.append({"Martin\r\nNancy", "/opt/x\ny"}));
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"),
              "A\r\n/a\r\nB\r\n\r\nMartin Nancy\r\n/opt/x y\r\n");
    EXPECT_EQ(file.load(), (Entries{{"A", "/a"}, {"B", ""}, {"Martin Nancy", "/opt/x y"}}));
}

// A full disk during an append must leave the old file, not torn lines that
// swap the caption and target of every later entry.
TEST(LaunchEntryFile, AppendFailingPartWayLeavesTheOldFile)
{
    TempFolder folder;
    const std::string old = "A\r\n/a\r\n";
    folder.write("Raccourcis_prg/Appli.ini", old);
    tess::files::WriteResult result;
    {
        // The old content is 7 bytes, so the limit is 11, while the old entry and the new one
        // together need 34. The write therefore starts and stops part-way. The braces end the
        // limit before the file is checked.
        FileSizeLimit limit(old.size() + 4);
        ASSERT_TRUE(limit.active());
        result = LaunchEntryFile(folder.path()).append({"Tableur", "/usr/bin/tableur"});
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), old);
}

// Rewriting a file from its first bytes would lose every entry beyond them.
TEST(LaunchEntryFile, AFileNotReadWholeIsNeverRewritten)
{
    TempFolder folder;
    std::string big = "A\r\n/a\r\n";
    // The loop ends once the size is past the read limit, so a read stopped at that limit cannot
    // have seen the whole file.
    while (big.size() <= tess::files::DefaultReadLimit)
        big += "Agenda du cabinet\r\n/opt/agenda/bin/agenda\r\n";
    folder.write("Raccourcis_prg/Appli.ini", big);
    LaunchEntryFile file(folder.path());
    const auto removed = file.remove({"A", "/a"});
    EXPECT_FALSE(removed);
    EXPECT_FALSE(removed.error.empty());
    EXPECT_FALSE(file.append({"B", "/b"}));
    // The size is compared instead of the content, since the usual reader stops before the end of
    // such a file.
    EXPECT_EQ(std::filesystem::file_size(file.path()), big.size());
    EXPECT_FALSE(folder.exists("Raccourcis_prg/TmpAppli.ini"));
}

TEST(LaunchEntryFile, AFileThatCannotBeReadIsNeverReplaced)
{
    TempFolder folder;
    LaunchEntryFile file(folder.path());
    // mkfifo does not create parent folders, so the entry folder has to exist first.
    std::filesystem::create_directories(file.folder());
    ASSERT_EQ(::mkfifo(file.path().c_str(), 0600), 0);  // unreadable, even by root
    // Load gives an empty list here, just as it does for a file that does not exist; append and
    // remove do tell the two apart and refuse to write.
    EXPECT_TRUE(file.load().empty());
    EXPECT_FALSE(file.append({"B", "/b"}));
    EXPECT_FALSE(file.remove({"B", "/b"}));
    EXPECT_TRUE(std::filesystem::is_fifo(file.path()));
}

// Removing from a file that does not exist is a failure, whereas append creates it.
TEST(LaunchEntryFile, MissingFileLoadsNothingAndCannotBeRemovedFrom)
{
    TempFolder folder;
    LaunchEntryFile file(folder.path());
    EXPECT_TRUE(file.load().empty());
    EXPECT_FALSE(file.remove({"A", "/a"}));
}

}  // namespace
