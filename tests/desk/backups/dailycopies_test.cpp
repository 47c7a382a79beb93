// The dated copies of the notes files: their names, one copy a day taken
// before the first change, thirty days kept, the restore and its undo, and
// a copies folder that cannot be written.

#include "common/atomicfile.h"
#include "desk/backups/copysummary.h"
#include "desk/backups/dailycopies.h"
#include "desk/notes/enregistrementnote.h"
#include "desk/notes/fichiernotes.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;
using namespace tess::backups;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

namespace {

// The / operators do not check the date, so an impossible one would pass through unnoticed;
// callers give real days.
year_month_day on(int y, unsigned m, unsigned d) { return year(y) / month(m) / day(d); }

// A temporary folder standing for the program's own, created by the constructor and deleted with
// its contents by the destructor. Each test makes its own, so no copies or lock files carry over
// between tests.
class ProgramFolder {
public:
    ProgramFolder()
    {
        // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "sauvegardes-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        // A test may leave the copies folder without write permission, and its entries could not
        // then be deleted. The rights come back first; the error is ignored because many tests
        // never create that folder.
        fs::permissions(m_path / FolderName, fs::perms::owner_all, ignored);
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

    void write(const fs::path& name, const std::string& bytes) const
    {
        fs::create_directories((m_path / name).parent_path());
        // Opening truncates the file and follows a symbolic link, so writing through a link
        // changes its target. Binary mode keeps CR LF as given, and the temporary stream closes at
        // the end of the statement, before the next call reads the file.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        // The marker tells a missing file from an empty one, which would read as "". A link whose
        // target is gone also gives it.
        if (!in) return "<absent>";
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every file under the folder with its bytes.
    std::map<std::string, std::string> contents() const
    {
        std::map<std::string, std::string> all;
        // Folders are entered too, under a marker, so comparing two of these maps also reveals a
        // folder that was created or removed.
        for (const auto& entry : fs::recursive_directory_iterator(m_path))
            all[fs::relative(entry.path(), m_path).string()] =
                entry.is_regular_file() ? read(fs::relative(entry.path(), m_path)) : "<dossier>";
        return all;
    }

private:
    fs::path m_path;
};

// Encodes one note. Records simply follow one another in Notes.dat, so tests join the results with
// + to make a file of several notes.
std::string record(const std::string& title, const std::string& text)
{
    return tess::notes::encodeEnregistrement({title, text});
}

// Three sticky notes, one a line, with an optional date and then the text. The last has neither,
// which is why summaries of this content count 2.
const std::string kTexts = ",\"Appeler le labo\"\r\n\"20/12/2026\",\"Vaccins\"\r\n,\"\"\r\n";
const std::string kSettings = "15.75,15.75,15.75,210,4950,3990,1515,210,8115,2940,2940,2940,5250,5250,5250,-2,-2,-2\r\n";

}  // namespace

// --- Names -----------------------------------------------------------------------

struct NameRow {
    const char* name;
    // When false, parseCopyName must return nothing, and the day and number of the row are fillers
    // that are not read.
    bool valid;
    year_month_day day;
    unsigned number;
};

class CopyNames : public testing::TestWithParam<NameRow> {};

TEST_P(CopyNames, ReadAsWritten)
{
    const NameRow& row = GetParam();
    const auto copy = parseCopyName(row.name);
    ASSERT_EQ(copy.has_value(), row.valid);
    if (!row.valid) return;
    EXPECT_EQ(copy->day, row.day);
    EXPECT_EQ(copy->number, row.number);
    // Writing the parsed copy out again must give the same name, so each copy has just one
    // spelling.
    EXPECT_EQ(copy->folderName(), row.name);
}

// The first copy of a day has no suffix and later ones count from 2 without leading zeros, so ".1"
// and ".02" are refused. The date must exist: 29 February passes in 2024 but not in 2023. Names
// with anything left over are refused too, which keeps unrelated folders out of the list.
INSTANTIATE_TEST_SUITE_P(
    Table, CopyNames,
    testing::Values(NameRow{"2026-12-16", true, on(2026, 12, 16), 1}, NameRow{"2026-12-16.2", true, on(2026, 12, 16), 2},
                    NameRow{"2026-12-16.12", true, on(2026, 12, 16), 12}, NameRow{"0001-01-01", true, on(1, 1, 1), 1},
                    NameRow{"2024-02-29", true, on(2024, 2, 29), 1}, NameRow{"2023-02-29", false, {}, 0},
                    NameRow{"2026-13-01", false, {}, 0}, NameRow{"2026-12-16.1", false, {}, 0},
                    NameRow{"2026-12-16.02", false, {}, 0}, NameRow{"2026-12-16.", false, {}, 0},
                    NameRow{"2026-12-16.2x", false, {}, 0}, NameRow{"2026-1-16", false, {}, 0},
                    NameRow{"2026-12-16 copie", false, {}, 0}, NameRow{".copie-Ab12Cd", false, {}, 0},
                    NameRow{"Notes.dat", false, {}, 0}, NameRow{"", false, {}, 0}));

TEST(CopyNames, SortByDateThenNumber)
{
    ProgramFolder folder;
    for (const char* name : {"2026-12-16", "2026-12-16.10", "2026-12-16.2", "2025-12-31", "2026-01-02", "divers"})
        fs::create_directories(folder.path() / FolderName / name);
    // The name is a valid one, but a copy has to be a folder, so this must not be listed.
    folder.write(fs::path(FolderName) / "2026-12-17", "un fichier, pas une copie");
    std::vector<std::string> names;
    for (const CopyId& copy : listCopies(folder.path())) names.push_back(copy.folderName());
    // Newest first, and the suffix compares as a number: .10 comes before .2, where a reversed
    // text sort would put .2 ahead. The copy without a suffix is number 1 and comes last of its
    // day.
    EXPECT_EQ(names, (std::vector<std::string>{"2026-12-16.10", "2026-12-16.2", "2026-12-16", "2026-01-02",
                                                "2025-12-31"}));
}

// --- One copy a day --------------------------------------------------------------

TEST(DailyCopy, TheFilesAsTheyStoodBeforeTheFirstChangeOfTheDay)
{
    ProgramFolder folder;
    const std::string notes = record("Téléphones", "Labo 04 75 00 00 00\r\nPharmacie");
    folder.write("Notes.dat", notes);
    folder.write("Post-It.txt", kTexts);
    // The copy is taken before the files are written, the order a caller has to follow, since it
    // records the files as they are at the call.
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 16)));
    folder.write("Notes.dat", notes + record("Ajoutée", ""));
    folder.write("Post-It.cfg", kSettings);
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 16)));  // the same day: nothing more

    const auto all = folder.contents();
    EXPECT_EQ(all.at("Sauvegardes/2026-12-16/Notes.dat"), notes);
    EXPECT_EQ(all.at("Sauvegardes/2026-12-16/Post-It.txt"), kTexts);
    EXPECT_FALSE(all.contains("Sauvegardes/2026-12-16/Post-It.cfg"));  // absent before the change
    // The exact total also shows that no working folder or lock file is left behind.
    EXPECT_EQ(all.size(), 3u + 1 + 1 + 2);  // 3 files, Sauvegardes/, the day, 2 copies

    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 17)));
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-17/Notes.dat"), notes + record("Ajoutée", ""));
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-17/Post-It.cfg"), kSettings);
}

TEST(DailyCopy, ThirtyOneDaysGiveThirtyCopies)
{
    ProgramFolder folder;
    fs::create_directories(folder.path() / FolderName / "à garder");
    std::vector<std::string> expected;
    for (int i = 0; i < 31; ++i) {
        // A year_month_day has no addition of days, so the sum goes through sys_days. It rolls
        // over the month: i = 10 is 30 November and i = 30 is 20 December.
        const year_month_day today{std::chrono::sys_days(on(2026, 11, 20)) + std::chrono::days(i)};
        folder.write("Notes.dat", record("Jour " + std::to_string(i), ""));
        ASSERT_TRUE(takeDailyCopy(folder.path(), today));
        // Inserting at the front builds the list newest first, as listCopies returns it. Day 0 is
        // left out because the copy of day 30 is the thirty-first and pushes it off.
        if (i > 0) expected.insert(expected.begin(), CopyId{today}.folderName());
    }
    std::vector<std::string> names;
    for (const CopyId& copy : listCopies(folder.path())) names.push_back(copy.folderName());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), DaysKept);
    EXPECT_EQ(names.back(), "2026-11-21");  // the first day went
    EXPECT_TRUE(fs::is_directory(folder.path() / FolderName / "à garder"));  // not a copy: left alone
    // The newest copy holds that day's bytes, so pruning took from the old end and did not stop
    // the new copy being made.
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-20/Notes.dat"), record("Jour 30", ""));
}

// A clock set back (corrected, or a laptop back from travel): copies for 1
// to 30 December, then a change on 20 November. Today's copies, the day's
// and a restore's undo copy, are never the ones pruned.
TEST(DailyCopy, TodaysCopiesStayWhenTheClockWasSetBack)
{
    ProgramFolder folder;
    // Thirty copies made by hand fill the allowance, so the next one forces a removal.
    for (unsigned d = 1; d <= 30; ++d)
        folder.write(fs::path(FolderName) / CopyId{on(2026, 12, d)}.folderName() / "Notes.dat",
                     record("Décembre " + std::to_string(d), ""));
    folder.write("Notes.dat", record("Novembre", ""));
    // Earlier than all the copies present, so pruning by date alone would remove the copy just
    // taken.
    const year_month_day today = on(2026, 11, 20);

    ASSERT_TRUE(takeDailyCopy(folder.path(), today));
    EXPECT_EQ(folder.read("Sauvegardes/2026-11-20/Notes.dat"), record("Novembre", ""));
    // 31 copies less 1 December leaves 29 of December and today's.
    EXPECT_EQ(listCopies(folder.path()).size(), DaysKept);
    EXPECT_FALSE(fs::exists(folder.path() / FolderName / "2026-12-01"));  // the oldest other day went

    const RestoreResult restored = restoreCopy(folder.path(), CopyId{on(2026, 12, 30)}, today);
    ASSERT_EQ(restored.status, RestoreResult::Status::Restored) << restored.error;
    // Today already has its copy, so the state saved before the restore takes number 2 and leaves
    // number 1 untouched.
    EXPECT_EQ(restored.savedAs, (CopyId{today, 2}));
    EXPECT_EQ(folder.read("Sauvegardes/2026-11-20/Notes.dat"), record("Novembre", ""));
    EXPECT_EQ(folder.read("Sauvegardes/2026-11-20.2/Notes.dat"), record("Novembre", ""));
    EXPECT_EQ(folder.read("Notes.dat"), record("Décembre 30", ""));
    // 29 December copies and two of today make 31 copies, though still over 30 different days.
    EXPECT_EQ(listCopies(folder.path()).size(), DaysKept + 1);  // two copies of today
}

TEST(DailyCopy, ACopyCutShortIsNeverListedAndGoesWhenStale)
{
    ProgramFolder folder;
    const fs::path stale = folder.path() / FolderName / ".copie-Zz9Zz9";
    fs::create_directories(stale);
    std::ofstream(stale / "Notes.dat") << "moitié";
    // Set after the file is written inside, because creating an entry refreshes the folder's
    // modification time and would make it look recent again.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const fs::path fresh = folder.path() / FolderName / ".copie-Yy8Yy8";  // another program's, being written
    fs::create_directories(fresh);
    folder.write("Notes.dat", record("Une", ""));
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 16)));
    EXPECT_EQ(listCopies(folder.path()).size(), 1u);
    // The two leftovers have the same kind of name and differ in age: the one an hour old is
    // removed, the one just made is kept.
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
}

TEST(DailyCopy, AReadOnlyCopiesFolderChangesNothingElse)
{
    // Root ignores permission bits, so the folder would still be writable and the test would prove
    // nothing.
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    ProgramFolder folder;
    folder.write("Notes.dat", record("Une", "texte"));
    folder.write("Post-It.txt", kTexts);
    fs::create_directories(folder.path() / FolderName / "2026-12-15");
    // Read and execute still let the folder be listed, by the code and by contents(), but no entry
    // can be created in it.
    fs::permissions(folder.path() / FolderName, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = folder.contents();

    const Result copied = takeDailyCopy(folder.path(), on(2026, 12, 16));
    EXPECT_FALSE(copied);
    EXPECT_FALSE(copied.error.empty());
    // Compares the whole tree, so neither the notes files nor the earlier copy may change when the
    // new copy fails.
    EXPECT_EQ(folder.contents(), before);
}

// --- Restore ---------------------------------------------------------------------

TEST(Restore, GivesTheCopyBackAndKeepsTodaysFilesToUndoIt)
{
    ProgramFolder folder;
    const std::string three = record("Alpha", "1") + record("Bravo", "2") + record("Charlie", "3");
    folder.write("Notes.dat", three);
    folder.write("Post-It.txt", kTexts);
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 15)));
    // The next day: a note removed, the sticky notes cleared, their places set.
    const std::string two = record("Alpha", "1") + record("Charlie", "3");
    // Nothing has changed since the day before, so this copy also holds the three notes. It must
    // come before the writes below, or it would hold the changed files.
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 16)));
    folder.write("Notes.dat", two);
    folder.write("Post-It.txt", ",\"\"\r\n,\"\"\r\n,\"\"\r\n");
    folder.write("Post-It.cfg", kSettings);

    const RestoreResult restored = restoreCopy(folder.path(), CopyId{on(2026, 12, 16)}, on(2026, 12, 16));
    ASSERT_EQ(restored.status, RestoreResult::Status::Restored) << restored.error;
    EXPECT_EQ(folder.read("Notes.dat"), three);
    EXPECT_EQ(folder.read("Post-It.txt"), kTexts);
    // A file absent from the copy because it did not exist that day is removed by the restore, not
    // left over from today.
    EXPECT_EQ(folder.read("Post-It.cfg"), "<absent>");  // it did not exist then
    // Number 1 is the copy being restored, so today's state goes into number 2. The caller gets
    // this id back, and it is all the undo below needs.
    EXPECT_EQ(restored.savedAs, (CopyId{on(2026, 12, 16), 2}));
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-16.2/Notes.dat"), two);
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-16.2/Post-It.cfg"), kSettings);

    // The restore undone: today's files come back, and a third copy keeps
    // what the restore had given.
    const RestoreResult undone = restoreCopy(folder.path(), restored.savedAs, on(2026, 12, 16));
    ASSERT_EQ(undone.status, RestoreResult::Status::Restored) << undone.error;
    EXPECT_EQ(folder.read("Notes.dat"), two);
    EXPECT_EQ(folder.read("Post-It.cfg"), kSettings);
    // Undoing is an ordinary restore and saves the current state in its turn, so the numbers go on
    // to 3 and the undo could itself be undone.
    EXPECT_EQ(undone.savedAs, (CopyId{on(2026, 12, 16), 3}));
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-16.3/Notes.dat"), three);
}

// Files kept elsewhere through links (a shared folder): the restore writes
// and removes the files the links lead to, and the links stay.
TEST(Restore, FilesBehindLinksKeepTheirLinks)
{
    ProgramFolder folder;
    folder.write("partage/Notes.dat", record("Alpha", "1"));
    fs::create_symlink(folder.path() / "partage" / "Notes.dat", folder.path() / "Notes.dat");
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 15)));
    // Changes the file behind the link after the copy was taken, so the restore has something to
    // put back.
    folder.write("partage/Notes.dat", record("Bravo", "2"));
    folder.write("partage/Post-It.cfg", kSettings);
    fs::create_symlink(folder.path() / "partage" / "Post-It.cfg", folder.path() / "Post-It.cfg");

    const RestoreResult restored = restoreCopy(folder.path(), CopyId{on(2026, 12, 15)}, on(2026, 12, 16));
    ASSERT_EQ(restored.status, RestoreResult::Status::Restored) << restored.error;
    // Replacing the link itself with a new file would give the right bytes at this path but leave
    // the shared file out of date, so both the link and its target are checked.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "Notes.dat"));
    EXPECT_EQ(folder.read("partage/Notes.dat"), record("Alpha", "1"));
    // is_symlink looks at the link itself, so it stays true although the target has been removed
    // and the link now leads nowhere.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "Post-It.cfg"));  // it did not exist then
    EXPECT_EQ(folder.read("partage/Post-It.cfg"), "<absent>");
    // The state saved before the restore holds the bytes read through the link, so the removed
    // settings can still be brought back. It is the first copy of the 16th and has no suffix.
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-16/Post-It.cfg"), kSettings);
}

TEST(Restore, TheFirstChangeOfADayIsItsOwnCopy)
{
    ProgramFolder folder;
    folder.write("Notes.dat", record("Ancienne", ""));
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 11, 17)));  // the oldest of thirty days
    // Adds 18 November to 16 December, 29 empty folders, which makes thirty copies with the one
    // above. An empty folder with a valid name counts as a copy.
    for (int i = 1; i < 30; ++i)
        fs::create_directories(folder.path() / FolderName / CopyId{year_month_day{std::chrono::sys_days(on(2026, 11, 17)) + std::chrono::days(i)}}.folderName());
    folder.write("Notes.dat", record("Récente", ""));

    // No copy exists yet for 17 December, so the state saved before the restore becomes that day's
    // first copy. It is the thirty-first, and the one to prune is the very copy being restored, so
    // its files have to be read before pruning.
    const RestoreResult restored = restoreCopy(folder.path(), CopyId{on(2026, 11, 17)}, on(2026, 12, 17));
    ASSERT_EQ(restored.status, RestoreResult::Status::Restored) << restored.error;
    EXPECT_EQ(restored.savedAs, CopyId{on(2026, 12, 17)});
    EXPECT_EQ(folder.read("Notes.dat"), record("Ancienne", ""));  // read before it left the thirty days
    EXPECT_EQ(folder.read("Sauvegardes/2026-12-17/Notes.dat"), record("Récente", ""));
    EXPECT_EQ(listCopies(folder.path()).size(), DaysKept);
}

TEST(Restore, RefusedWhileAWindowHoldsTheNotes)
{
    ProgramFolder folder;
    folder.write("Notes.dat", record("Une", ""));
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 15)));
    folder.write("Notes.dat", record("Deux", ""));
    {
        tess::notes::FichierNotes open(folder.path());  // as a notes window holds it
        ASSERT_TRUE(open.modifiable());
        // Taken while the notes are held, so whatever opening them creates is on both sides of the
        // comparison.
        const auto before = folder.contents();
        const RestoreResult refused = restoreCopy(folder.path(), CopyId{on(2026, 12, 15)}, on(2026, 12, 16));
        EXPECT_EQ(refused.status, RestoreResult::Status::NotesOpen);
        EXPECT_EQ(folder.contents(), before);
    }
    // The same call succeeds once the block has ended and the destructor of open has run, so the
    // refusal came from the hold and not from the copy.
    EXPECT_EQ(restoreCopy(folder.path(), CopyId{on(2026, 12, 15)}, on(2026, 12, 16)).status,
              RestoreResult::Status::Restored);
}

TEST(Restore, ACopyThatIsGoneChangesNothing)
{
    ProgramFolder folder;
    folder.write("Notes.dat", record("Une", ""));
    const auto before = folder.contents();
    EXPECT_EQ(restoreCopy(folder.path(), CopyId{on(2026, 12, 15)}, on(2026, 12, 16)).status,
              RestoreResult::Status::NotSaved);
    auto after = folder.contents();
    // The restore may leave this lock file behind, so it is set aside. All else must match, which
    // also rules out a copies folder or a saved state made for nothing.
    after.erase("Notes.lck");
    EXPECT_EQ(after, before);
}

// --- What a copy holds -------------------------------------------------------------

TEST(Summary, CountsTheNotesOfEachCopy)
{
    ProgramFolder folder;
    // Four records are joined here, the last cut to its first 45 bytes, and the summary counts
    // three of them. A note without a title still counts.
    folder.write("Sauvegardes/2026-12-16/Notes.dat",
                 record("Alpha", "") + tess::notes::enregistrementVierge() + record("", "texte sans titre") +
                     record("Delta", "d").substr(0, 45));  // cut by a crash
    folder.write("Sauvegardes/2026-12-16/Post-It.txt", kTexts);
    // A folder with no files in it: both counts are then zero and worded as "aucune" and "aucun".
    fs::create_directories(folder.path() / FolderName / "2026-12-15.2");

    const CopySummary full = summarise(folder.path(), CopyId{on(2026, 12, 16)});
    EXPECT_EQ(full.personalNotes, 3);
    EXPECT_EQ(full.stickyNotes, 2);
    EXPECT_EQ(describe(full), "état du début de mercredi 16/12/2026 : 3 notes personnelles, 2 Post-It");
    const CopySummary empty = summarise(folder.path(), CopyId{on(2026, 12, 15), 2});
    // The number selects the wording: 1 is the state at the start of the day, and 2 or more the
    // state before a restore, with the number in brackets. The weekday is worked out from the
    // date.
    EXPECT_EQ(describe(empty),
              "état de mardi 15/12/2026 avant une restauration (copie 2) : aucune note personnelle, aucun Post-It");
    // Filled in by hand, with no folder behind it: describe needs only the summary. A count of one
    // takes the singular, while "Post-It" does not change.
    EXPECT_EQ(describe(CopySummary{CopyId{on(2026, 12, 14)}, 1, 1, {}}),
              "état du début de lundi 14/12/2026 : 1 note personnelle, 1 Post-It");
}

// A file held unread (too large, no permission) stays out of the day's
// copy; the others are copied, the list says which file that day lacks,
// and a restore of that day leaves the file as it is.
struct HeldRow {
    const char* name;
    // The file made too long to read. The same name is later expected in leftAsIs.
    const char* held;
    const char* line;
};

// GoogleTest calls this to print the row, so a failure shows its name and not raw bytes.
void PrintTo(const HeldRow& row, std::ostream* out) { *out << row.name; }

class HeldAtCopy : public testing::TestWithParam<HeldRow> {};

TEST_P(HeldAtCopy, TheOthersAreCopiedAndTheListSaysWhichLacks)
{
    const HeldRow& row = GetParam();
    ProgramFolder folder;
    folder.write("Notes.dat", record("Alpha", "1"));
    folder.write("Post-It.txt", kTexts);
    folder.write("Post-It.cfg", kSettings);
    // Longer than any reader takes: held whatever the user (root reads all).
    folder.write(row.held, std::string(tess::files::DefaultReadLimit + 1, 'z'));

    // Succeeds although one file could not be read: a single held file must not cost the day its
    // copy of the others.
    ASSERT_TRUE(takeDailyCopy(folder.path(), on(2026, 12, 16)));
    for (const std::string_view name : CopiedFiles) {
        const std::string copied = folder.read(fs::path("Sauvegardes/2026-12-16") / name);
        // The held file must be missing altogether, not cut at the limit, as a shortened copy
        // could later be restored over a good file.
        EXPECT_EQ(copied, name == row.held ? std::string("<absent>") : folder.read(name)) << name;
    }
    EXPECT_EQ(describe(summarise(folder.path(), CopyId{on(2026, 12, 16)})), row.line);

    // The next day the file is mended and changed; the restore of the 16th
    // gives the others back and leaves it as it is.
    for (const std::string_view name : CopiedFiles) folder.write(name, "changé");
    // Written after the loop so that its bytes differ from those of the copy and of the other
    // files, which shows whether the restore touched it.
    folder.write(row.held, "réparé");
    const RestoreResult restored = restoreCopy(folder.path(), CopyId{on(2026, 12, 16)}, on(2026, 12, 17));
    ASSERT_EQ(restored.status, RestoreResult::Status::Restored) << restored.error;
    // Missing from a copy has two meanings. A file that did not exist that day is removed by the
    // restore, but one that could not be read is kept and reported here, so the copy must record
    // which case applies.
    EXPECT_EQ(restored.leftAsIs, std::vector<std::string>{row.held});
    EXPECT_EQ(folder.read(row.held), "réparé");
    for (const std::string_view name : CopiedFiles) {
        if (name != row.held) {
            // The copy holds the bytes of the 16th, so equality shows that "changé" was replaced.
            EXPECT_EQ(folder.read(name), folder.read(fs::path("Sauvegardes/2026-12-16") / name)) << name;
        }
    }
}

// The reason takes the place of the count for the notes or the sticky notes, while the settings
// have no count and are mentioned only when held. The order of the line stays the same: notes,
// sticky notes, settings.
INSTANTIATE_TEST_SUITE_P(
    Files, HeldAtCopy,
    testing::Values(
        HeldRow{"Texts", "Post-It.txt",
                "état du début de mercredi 16/12/2026 : 1 note personnelle, Post-It.txt non copié (le fichier "
                "dépasse 4096 Ko et n'a pas pu être lu en entier)"},
        HeldRow{"Settings", "Post-It.cfg",
                "état du début de mercredi 16/12/2026 : 1 note personnelle, 2 Post-It, Post-It.cfg non copié (le "
                "fichier dépasse 4096 Ko et n'a pas pu être lu en entier)"},
        HeldRow{"Notes", "Notes.dat",
                "état du début de mercredi 16/12/2026 : Notes.dat non copié (le fichier dépasse 4096 Ko et n'a pas "
                "pu être lu en entier), 2 Post-It"}),
    [](const auto& info) { return std::string(info.param.name); });
