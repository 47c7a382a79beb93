#include "services/settings/launchentries.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

using tess::settings::LaunchEntry;
using tess::settings::LaunchEntryFile;
using Entries = std::vector<LaunchEntry>;

struct ParseCase {
    const char* name;
    std::string bytes;
    Entries entries;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class AppliIniRead : public testing::TestWithParam<ParseCase> {};

TEST_P(AppliIniRead, PairsCaptionsWithTargets)
{
    EXPECT_EQ(tess::settings::parseAppliIni(GetParam().bytes), GetParam().entries);
}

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

TEST_P(LaunchEntryRemove, RewritesTheFileWithoutTheEntry)
{
    TempFolder folder;
    folder.write("Raccourcis_prg/Appli.ini", GetParam().before);
    ASSERT_TRUE(LaunchEntryFile(folder.path()).remove(GetParam().removed));
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), GetParam().after);
    EXPECT_FALSE(folder.exists("Raccourcis_prg/TmpAppli.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchEntryRemove,
    testing::Values(
        RemoveCase{"only_entry_leaves_empty_file", "A\r\n/a\r\n", {"A", "/a"}, ""},
        RemoveCase{"middle_entry", "A\r\n/a\r\nB\r\n/b\r\nC\r\n/c\r\n", {"B", "/b"}, "A\r\n/a\r\nC\r\n/c\r\n"},
        RemoveCase{"first_of_two_identical", "A\r\n/a\r\nA\r\n/a\r\n", {"A", "/a"}, "A\r\n/a\r\n"},
        RemoveCase{"target_equal_to_caption_not_taken_for_entry", "X\r\nB\r\nB\r\n/b\r\n", {"B", "/b"},
                   "X\r\nB\r\n"},
        RemoveCase{"last_entry_without_target", "A\r\n/a\r\nB\r\n", {"B", ""}, "A\r\n/a\r\n"},
        RemoveCase{"no_match_rewrites_unchanged", "A\r\n/a\r\n", {"A", "/z"}, "A\r\n/a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchEntryFile, MissingFileLoadsNothingAndCannotBeRemovedFrom)
{
    TempFolder folder;
    LaunchEntryFile file(folder.path());
    EXPECT_TRUE(file.load().empty());
    EXPECT_FALSE(file.remove({"A", "/a"}));
}

}  // namespace
