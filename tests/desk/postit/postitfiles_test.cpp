// Post-It.txt and Post-It.cfg as bytes: what the program writes, and what
// it reads back from files written by itself, by the older program and by
// hand.

#include "desk/postit/postitfiles.h"

#include "common/atomicfile.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tess::postit {
namespace {

using namespace std::chrono;

const std::string DefaultSettingsLine =
    "15.75,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n";

TEST(PostItSettings, DefaultsGiveTheDocumentedLine)
{
    EXPECT_EQ(formatSettings(defaultNotes()), DefaultSettingsLine);
}

TEST(PostItSettings, FieldOrderIsSizesTopsLeftsHeightsWidthsAlwaysVisible)
{
    Notes notes = defaultNotes();
    notes[0].textSize = 16.75f;
    notes[1].top = 1234;
    notes[1].left = 567;
    notes[2].height = 3000;
    notes[0].width = 4000;
    notes[2].alwaysVisible = -1;
    EXPECT_EQ(formatSettings(notes),
              "16.75,15.75,15.75,210,1234,3990,1515,567,8115,2940,2940,3000,4000,5250,5250,-2,-2,-1\r\n");
}

TEST(PostItSettings, ReadBackWhatWasWritten)
{
    Notes notes = defaultNotes();
    notes[1].textSize = 20.25f;
    notes[2].top = -300;  // a note on a screen left of the main one
    notes[0].alwaysVisible = -1;
    Notes read = defaultNotes();
    readSettings(formatSettings(notes), read);
    EXPECT_EQ(formatSettings(read), formatSettings(notes));
}

struct SettingsCase {
    const char* name;
    std::string file;
    std::string expected;  // the line written after reading it over the defaults
};

class PostItSettingsByHand : public testing::TestWithParam<SettingsCase> {};

TEST_P(PostItSettingsByHand, KeepsDefaultsForWhatDoesNotRead)
{
    Notes notes = defaultNotes();
    readSettings(GetParam().file, notes);
    EXPECT_EQ(formatSettings(notes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PostItSettingsByHand,
    testing::Values(
        SettingsCase{"empty", "", DefaultSettingsLine},
        SettingsCase{"cut_short", "12,13\r\n",
                     "12,13,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        SettingsCase{"words_and_blanks", "abc,,15.75x, 20 ,100,200\r\n",
                     "15.75,15.75,15.75,20,100,200,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        SettingsCase{"beyond_16_bits", "15.75,15.75,15.75,40000,-40000,3990\r\n", DefaultSettingsLine},
        SettingsCase{"sizes_bounded", "0,-5,1000\r\n",
                     "6,6,72,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        SettingsCase{"comma_decimal_refused", "16,5,15.75\r\n",
                     "16,6,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        SettingsCase{"second_line_ignored",
                     "15.75,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"
                     "99,99\r\n",
                     DefaultSettingsLine},
        SettingsCase{"nan_and_inf", "nan,inf,-inf\r\n", DefaultSettingsLine}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PostItTexts, EmptyNotesGiveACommaAndTwoQuotesPerLine)
{
    EXPECT_EQ(formatTexts(defaultNotes()), ",\"\"\r\n,\"\"\r\n,\"\"\r\n");
}

TEST(PostItTexts, DateBetweenQuotesTextOnSeveralLinesInWindows1252)
{
    Notes notes = defaultNotes();
    notes[0].date = "20/06/2024";
    notes[0].text = "Rappeler Mme Lefèvre\nrésultats œdème";
    notes[2].text = "Commande : 3 €";
    EXPECT_EQ(formatTexts(notes),
              "\"20/06/2024\",\"Rappeler Mme Lef\xE8vre\r\nr\xE9sultats \x9C" "d\xE8me\"\r\n"
              ",\"\"\r\n"
              ",\"Commande : 3 \x80\"\r\n");
}

struct RoundTrip {
    const char* name;
    std::optional<std::string> date;
    std::string text;
};

class PostItTextsRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PostItTextsRoundTrip, SurvivesSaveAndLoad)
{
    Notes notes = defaultNotes();
    notes[1].date = GetParam().date;
    notes[1].text = GetParam().text;
    notes[2].text = "after";
    Notes read = defaultNotes();
    readTexts(formatTexts(notes), read);
    EXPECT_EQ(read[1].date, GetParam().date);
    EXPECT_EQ(read[1].text, GetParam().text);
    EXPECT_EQ(read[2].text, "after");
    EXPECT_EQ(read[0].text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PostItTextsRoundTrip,
    testing::Values(RoundTrip{"plain", std::nullopt, "Appeler le labo"},
                    RoundTrip{"quote_inside", std::nullopt, "Vaccin \"Influvac\" en commande"},
                    RoundTrip{"quote_at_end", std::nullopt, "il a dit \"oui\""},
                    RoundTrip{"quote_alone", std::nullopt, "\""},
                    RoundTrip{"quote_then_comma", std::nullopt, "\"a\",\"b\""},
                    RoundTrip{"quote_before_line_break", std::nullopt, "« \"x\"\nsuite"},
                    RoundTrip{"comma_and_lines", "01/07/2024", "un, deux\ntrois\n\nquatre"},
                    RoundTrip{"quote_in_date", "1\"2", "t"},
                    RoundTrip{"spaces_only", std::nullopt, "   "}),
    [](const auto& info) { return std::string(info.param.name); });

struct OddFile {
    const char* name;
    std::string file;
    std::array<std::optional<std::string>, 3> dates;
    std::array<std::string, 3> texts;
};

class PostItTextsByHand : public testing::TestWithParam<OddFile> {};

TEST_P(PostItTextsByHand, ReadsWithoutFailing)
{
    Notes notes = defaultNotes();
    readTexts(GetParam().file, notes);
    for (int i = 0; i < NoteCount; ++i) {
        EXPECT_EQ(notes[i].date, GetParam().dates[i]) << "note " << i + 1;
        EXPECT_EQ(notes[i].text, GetParam().texts[i]) << "note " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PostItTextsByHand,
    testing::Values(
        // The older program wrote a quote inside a text as it was.
        OddFile{"older_program_quotes", ",\"Vaccin \"Influvac\" en commande\"\r\n,\"\"\r\n,\"\"\r\n",
                {}, {"Vaccin \"Influvac\" en commande", "", ""}},
        // ...and a text ending with a quote then ended with two of them.
        OddFile{"older_program_quote_at_end",
                ",\"il a dit \"oui\"\"\r\n\"01/02/2024\",\"x\"\r\n,\"\"\r\n",
                {std::nullopt, "01/02/2024", std::nullopt}, {"il a dit \"oui\"", "x", ""}},
        OddFile{"missing_lines", "\"12/12/2024\",\"seul\"\r\n", {"12/12/2024", {}, {}}, {"seul", "", ""}},
        OddFile{"empty_file", "", {}, {"", "", ""}},
        OddFile{"unix_line_ends", ",\"a\nb\"\n,\"c\"\n,\"d\"\n", {}, {"a\nb", "c", "d"}},
        OddFile{"unquoted_text", ",bonjour\r\n,\"\"\r\n,\"\"\r\n", {}, {"bonjour", "", ""}},
        OddFile{"date_that_no_longer_reads", "\"demain\",\"x\"\r\n,\"\"\r\n,\"\"\r\n", {"demain", {}, {}},
                {"x", "", ""}},
        OddFile{"quote_never_closed", ",\"sans fin\r\n,\"\"\r\n", {}, {"sans fin\n,\"\n", "", ""}},
        OddFile{"extra_fields_ignored", ",\"a\"\r\n,\"b\"\r\n,\"c\"\r\n,\"d\"\r\n", {}, {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PostItRules, LaunchEntriesByNotesInUse)
{
    const std::array<LaunchEntryState, 4> expected{{{"Lancer le premier Post-It", true},
                                                    {"Lancer le second Post-It", true},
                                                    {"Lancer le troisième et dernier Post-It", true},
                                                    {"Les 3 Post_It sont utilisés !", false}}};
    for (int inUse = 0; inUse <= 3; ++inUse) {
        EXPECT_EQ(launchEntryState(inUse).caption, expected[inUse].caption);
        EXPECT_EQ(launchEntryState(inUse).enabled, expected[inUse].enabled);
    }
}

TEST(PostItRules, NotesOneAndThreeInUseLaunchNoteTwo)
{
    Notes notes = defaultNotes();
    notes[0].text = "un";
    notes[1].text = "   ";  // blank: not in use
    notes[2].text = "trois";
    EXPECT_EQ(notesInUse(notes), 2);
    EXPECT_EQ(noteToLaunch(notes), 1);
    notes[1].text = "deux";
    EXPECT_EQ(noteToLaunch(notes), std::nullopt);
}

TEST(PostItRules, DisplayDate)
{
    const year_month_day today{year(2024), month(6), day(20)};
    struct Case {
        std::optional<std::string> date;
        std::string text;
        bool shows;
    };
    const Case cases[] = {
        {std::nullopt, "x", true},  {"20/06/2024", "x", true}, {"19/06/2024", "x", true},
        {"21/06/2024", "x", false}, {"demain", "x", true},     {std::nullopt, "", false},
        {"1/7/2024", "x", false},
    };
    for (const Case& c : cases) {
        NoteRecord record;
        record.date = c.date;
        record.text = c.text;
        EXPECT_EQ(showsByItself(record, today), c.shows) << c.date.value_or("none") << " " << c.text;
    }
}

TEST(PostItFiles, RewritesAtomicallyAndLoadsBack)
{
    const auto folder = std::filesystem::temp_directory_path() / "postit_files_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PostItFiles files(folder);
    bool found = true;
    Notes notes = files.load(&found);
    EXPECT_FALSE(found);
    notes[0].text = "a \"b\"";
    notes[0].textSize = 17.75f;
    ASSERT_TRUE(files.saveTexts(notes).ok);
    ASSERT_TRUE(files.saveSettings(notes).ok);
    PostItFiles again(folder);
    const Notes read = again.load(&found);
    EXPECT_TRUE(found);
    EXPECT_EQ(read[0].text, "a \"b\"");
    EXPECT_EQ(read[0].textSize, 17.75f);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 2);  // no temporary file left behind
    std::filesystem::remove_all(folder);
}

TEST(PostItFiles, ReadOnlyFolderIsReportedNotIgnored)
{
    PostItFiles files("/proc/postit-nowhere");
    EXPECT_FALSE(files.saveTexts(defaultNotes()).ok);
}

namespace fs = std::filesystem;

class PostItFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_folder = fs::temp_directory_path() / ("postit-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void put(const std::string& name, const std::string& bytes) const
    {
        ASSERT_TRUE(files::writeFileAtomically(m_folder / name, bytes));
    }
    // The bytes of a regular file; what lies there otherwise.
    std::string bytesOf(const std::string& name) const
    {
        const fs::path path = m_folder / name;
        std::error_code ignored;
        const auto type = fs::symlink_status(path, ignored).type();
        if (type == fs::file_type::not_found)
            return "<absent>";
        if (type != fs::file_type::regular)
            return "<type " + std::to_string(int(type)) + ">";
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return "<illisible>";
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    int entries() const
    {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
            ++count;
        return count;
    }

    fs::path m_folder;
};

// When a file is written: only when something changed since it was read or
// written, and again when it was removed behind the program's back.
struct RewriteCase {
    const char* name;
    const char* file;
    std::optional<std::string> before;  // nothing: absent
    bool removedBehind;
    bool edited;
    std::string after;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class PostItRewrite : public PostItFolder, public testing::WithParamInterface<RewriteCase> {};

TEST_P(PostItRewrite, OnlyWhatChanged)
{
    const RewriteCase& c = GetParam();
    if (c.before)
        put(c.file, *c.before);
    PostItFiles files(m_folder);
    Notes notes = files.load();
    if (c.removedBehind)
        fs::remove(m_folder / c.file);
    if (c.edited) {
        notes[2].text = "x";
        notes[2].top = 100;
    }
    const bool texts = std::string(c.file) == "Post-It.txt";
    ASSERT_TRUE((texts ? files.saveTexts(notes) : files.saveSettings(notes)).ok);
    EXPECT_EQ(bytesOf(c.file), c.after);
    EXPECT_EQ(entries(), c.after == "<absent>" ? 0 : 1);
}

const std::string OurTexts = ",\"dit \"\"oui\"\"\"\r\n,\"\"\r\n\"01/01/2030\",\"trois\"\r\n";
const std::string OlderTexts = ",\"dit \"oui\"\"\r\n,\"\"\r\n\"01/01/2030\",\"trois\"\r\n";
const std::string HandSettings = " 15.750 ,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, PostItRewrite,
    testing::Values(
        RewriteCase{"absent_texts_written_at_the_first_save", "Post-It.txt", std::nullopt, false, false,
                    ",\"\"\r\n,\"\"\r\n,\"\"\r\n"},
        RewriteCase{"texts_unchanged_left_as_read", "Post-It.txt", OlderTexts, false, false, OlderTexts},
        RewriteCase{"non_breaking_spaces_left_as_read", "Post-It.txt", ",\"visite\xA0!\"\r\n,\"26,50\xA0\x80\"\r\n,\"\"\r\n",
                    false, false, ",\"visite\xA0!\"\r\n,\"26,50\xA0\x80\"\r\n,\"\"\r\n"},
        RewriteCase{"texts_edited_written_in_our_form", "Post-It.txt", OlderTexts, false, true,
                    ",\"dit \"\"oui\"\"\"\r\n,\"\"\r\n\"01/01/2030\",\"x\"\r\n"},
        RewriteCase{"texts_removed_behind_the_programs_back_written_again", "Post-It.txt", OurTexts, true, false,
                    OurTexts},
        RewriteCase{"settings_by_hand_take_our_form", "Post-It.cfg", HandSettings, false, false,
                    "15.75,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        RewriteCase{"settings_edited_written", "Post-It.cfg", HandSettings, false, true,
                    "15.75,15.75,15.75,210,4950,100,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n"},
        RewriteCase{"settings_removed_behind_the_programs_back_written_again", "Post-It.cfg", DefaultSettingsLine,
                    true, false, DefaultSettingsLine}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is there but was not read whole is never replaced: the notes
// it may hold stay; the other file is written as usual.
struct HeldCase {
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> make;
    bool normalUser = false;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class PostItHeldFile : public PostItFolder, public testing::WithParamInterface<HeldCase> {};

std::string longTexts()
{
    return ",\"" + std::string(PostItFiles::ReadLimit, 'a') + "\"\r\n,\"deux\"\r\n,\"trois\"\r\n";
}

TEST_P(PostItHeldFile, IsNeverReplaced)
{
    const HeldCase& c = GetParam();
    if (c.normalUser) {
        ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    }
    c.make(m_folder / c.file);
    if (c.normalUser)
        fs::permissions(m_folder / c.file, fs::perms::owner_write);
    PostItFiles files(m_folder);
    Notes notes = files.load();
    if (c.normalUser)
        fs::permissions(m_folder / c.file, fs::perms::owner_read | fs::perms::owner_write);
    const std::string before = bytesOf(c.file);
    if (c.normalUser)
        fs::permissions(m_folder / c.file, fs::perms::owner_write);

    const auto held = files.heldFiles();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].name, c.file);
    EXPECT_FALSE(held[0].reason.empty());
    notes[0].text = "remplace tout";
    notes[0].top = 1234;
    const bool texts = std::string(c.file) == "Post-It.txt";
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto heldSave = texts ? files.saveTexts(notes) : files.saveSettings(notes);
        EXPECT_FALSE(heldSave.ok);
        EXPECT_TRUE(heldSave.held);
        EXPECT_TRUE((texts ? files.saveSettings(notes) : files.saveTexts(notes)).ok);
    }
    if (c.normalUser)
        fs::permissions(m_folder / c.file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytesOf(c.file), before);
    EXPECT_EQ(entries(), 2);  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(
    Files, PostItHeldFile,
    testing::Values(
        HeldCase{"texts_a_named_pipe", "Post-It.txt", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        HeldCase{"texts_a_link_to_a_device", "Post-It.txt",
                 [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        HeldCase{"texts_longer_than_read", "Post-It.txt",
                 [](const fs::path& p) { ASSERT_TRUE(files::writeFileAtomically(p, longTexts())); }},
        HeldCase{"settings_a_named_pipe", "Post-It.cfg", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        HeldCase{"texts_unreadable", "Post-It.txt",
                 [](const fs::path& p) { ASSERT_TRUE(files::writeFileAtomically(p, ",\"un\"\r\n,\"deux\"\r\n,\"trois\"\r\n")); },
                 true},
        HeldCase{"settings_unreadable", "Post-It.cfg",
                 [](const fs::path& p) { ASSERT_TRUE(files::writeFileAtomically(p, "20,20,20\r\n")); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tess::postit
