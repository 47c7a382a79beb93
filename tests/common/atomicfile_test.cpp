/*
 * Checks the file helpers on real folders: whole rewrites, appends, bounded reads and the removal
 * of stale temporaries. AtomicFile gives each test a new folder under /tmp, and Linked adds a
 * program folder and a shared one for files reached through symbolic links. The later tests cross
 * a list of Writers, one function per way of saving, with link shapes, umasks or refusals, so that
 * one body holds several ways of saving to the same rule. Many tests end by listing the folder's
 * names, which shows a temporary left behind. Two tests run their call on a second thread with a
 * time limit, so that a wait on a pipe becomes a failure and not a hang.
 */
#include "common/atomicfile.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/foldernames.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <tuple>
#include <vector>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Declared ahead because a test uses it long before its definition among the refusal set-ups.
fs::path socketAt(const fs::path& path);

// Owns one temporary folder per test, so tests share no files and may run in any order.
class AtomicFile : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp puts the chosen name in place of the X's.
        char pattern[] = "/tmp/tess-atomicfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // Removing entries needs write and search permission on the folder, not on the files in
        // it, so a test may leave a file with no permissions at all.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }
    std::vector<std::string> names() const { return tess::test::namesIn(m_folder); }
    fs::path m_folder;
};

TEST_F(AtomicFile, WritesExactBytesAndLeavesNoTemporaryFile)
{
    // The two E9 bytes are not valid UTF-8 here, so a conversion on the way to disk or back would
    // change them. The CRLF must pass unchanged too.
    const std::string bytes = "#TRUE#,\"\xE9t\xE9\"\r\n";
    const fs::path file = m_folder / "ORV.cfg";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, bytes));
    EXPECT_EQ(tess::files::readFile(file), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, ReplacesTheWholeOldContent)
{
    const fs::path file = m_folder / "Moniteur.cfg";
    // Longer than the next content, so that an overwrite without truncation would leave a visible
    // tail.
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "a much longer old content\r\n"));
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "0\r\n"));
    EXPECT_EQ(tess::files::readFile(file), "0\r\n");
}

TEST_F(AtomicFile, KeepsThePermissionsOfTheReplacedFile)
{
    const fs::path file = m_folder / "Calc.ini";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "x"));
    // Under the common umask 022 a new file would get 0644, so 0600 shows whether the mode was
    // carried over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "y"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFile, AppendCreatesThenExtends)
{
    const fs::path file = m_folder / "Appli.ini";
    ASSERT_TRUE(tess::files::appendToFile(file, "Agenda\r\n"));
    ASSERT_TRUE(tess::files::appendToFile(file, "/opt/agenda\r\n"));
    EXPECT_EQ(tess::files::readFile(file), "Agenda\r\n/opt/agenda\r\n");
}

TEST_F(AtomicFile, ExistenceMeansARegularFileWhoseLengthCanBeRead)
{
    EXPECT_FALSE(tess::files::fileExists(m_folder / "absent.cfg"));
    EXPECT_FALSE(tess::files::fileExists(m_folder));  // a folder is not a file
    // A length of zero is still a length: an empty file exists.
    ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / "empty.cfg", ""));
    EXPECT_TRUE(tess::files::fileExists(m_folder / "empty.cfg"));
}

// A write that fails part-way (full disk) must leave the old content: a
// rewrite made in place would leave it truncated.
TEST_F(AtomicFile, AWriteFailingPartWayKeepsTheOldContent)
{
    const fs::path file = m_folder / "ORV.cfg";
    const std::string old = "#TRUE#,#FALSE#\r\n";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, old));
    tess::files::WriteResult result;
    {
        // Eight bytes are far fewer than the hundred written below. The braces end the limit's
        // life before the results are checked.
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.active());
        result = tess::files::writeFileAtomically(file, std::string(100, 'x'));
    }
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(tess::files::readFile(file), old);
    // The half-written temporary must be gone as well.
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, AnAppendFailingPartWayIsCutBackToTheOldLength)
{
    const fs::path file = m_folder / "Appli.ini";
    ASSERT_TRUE(tess::files::appendToFile(file, "Agenda\r\n/opt/agenda\r\n"));
    tess::files::WriteResult result;
    {
        // The old content is 21 bytes, so the limit is 26 and five more bytes fit. An append that
        // just gave up would leave "Table" at the end of the file.
        FileSizeLimit limit(fs::file_size(file) + 5);
        ASSERT_TRUE(limit.active());
        result = tess::files::appendToFile(file, "Tableur\r\n/usr/bin/tableur\r\n");
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(tess::files::readFile(file), "Agenda\r\n/opt/agenda\r\n");
}

// A killed rewrite leaves its temporary file; a later process that gets the
// same process id must still be able to save.
TEST_F(AtomicFile, TemporaryNamesLeftByAnEarlierProcessAreSkipped)
{
    // Every name this process would try first, made without writing through
    // the code under test (which would move its own numbering on).
    for (int n = 0; n < 1000; ++n) {
        // The pattern is a dot, the target's name, ".tmp-", the process id, a dash and a number. A
        // thousand numbers also cover a counter that earlier tests in this process have moved on,
        // as long as it is still below 1000.
        const fs::path left = m_folder / (".ORV.cfg.tmp-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(n));
        // O_EXCL makes the open fail on an existing name, so each success proves that this name
        // was free.
        const int fd = ::open(left.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const auto before = names().size();
    ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / "ORV.cfg", "new\r\n"));
    EXPECT_EQ(tess::files::readFile(m_folder / "ORV.cfg"), "new\r\n");
    // Just the target is added: the leftovers are neither taken over nor deleted, and the write's
    // own temporary is gone.
    EXPECT_EQ(names().size(), before + 1);
}

// Two things make a hidden temporary stale here: its process is gone, or it is old. The names
// around them must survive.
TEST_F(AtomicFile, StaleTemporariesOfOurPatternAreRemovedAtStart)
{
    // A process id that is surely gone: a child that has exited and been reaped.
    const pid_t child = ::fork();
    // The child leaves by _exit, which skips the exit handlers and does not flush output buffers
    // copied from the parent a second time.
    if (child == 0)
        ::_exit(0);
    // A child that has exited keeps its process id until it is reaped, so the wait below is what
    // makes the id free.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getpid());

    // ASSERT macros need a function returning void, and a failure here leaves the lambda, not the
    // test.
    const auto write = [this](const std::string& name) {
        ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / name, "x"));
    };
    write(".ORV.cfg.tmp-" + dead + "-0");               // killed rewrite
    write(".Appli.ini.tmp-" + alive + "-7");            // old, though our id lives
    // Process ids are reused, so a live id does not protect a file an hour old.
    fs::last_write_time(m_folder / (".Appli.ini.tmp-" + alive + "-7"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Same live id, but just written: this one must be kept, or the clean-up would break a save
    // under way.
    write(".Praticien.cfg.tmp-" + alive + "-3");        // a rewrite in progress
    write(".ORV.cfg.tmp-x-0");                          // not our pattern
    write(".cache");
    write("ORV.cfg");
    write("notes.tmp-" + dead + "-0");                  // not hidden: not ours

    // The two are the dead process's file and the hour-old one.
    EXPECT_EQ(tess::files::removeStaleTemporaries(m_folder), 2u);
    // The names are listed in byte order: the dot comes first, then capitals, then small letters,
    // so ".ORV" stands before ".cache" and "ORV.cfg" before "notes".
    EXPECT_EQ(names(), (std::vector<std::string>{".ORV.cfg.tmp-x-0", ".Praticien.cfg.tmp-" + alive + "-3",
                                                 ".cache", "ORV.cfg", "notes.tmp-" + dead + "-0"}));
}

// Opening a named pipe for reading waits for a writer: the reader must not.
TEST_F(AtomicFile, ANamedPipeIsNeverWaitedOn)
{
    const fs::path pipe = m_folder / "ORV.cfg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Runs on its own thread so that this one can give up after three seconds.
    auto read = std::async(std::launch::async, [&] { return tess::files::readWholeFile(pipe); });
    const bool finished = read.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    // The destructor of a future made by std::async waits for its task, so leaving the test with
    // the reader still blocked would hang for good.
    if (!finished) {
        // Release the blocked reader so that the test can end.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing succeeds when a reader is there. It lets the reader's
        // own open return, and the close then gives it an end of file.
        if (writer >= 0)
            ::close(writer);
    }
    ASSERT_TRUE(finished) << "reading a named pipe blocked";
    EXPECT_EQ(read.get().status, tess::files::ReadStatus::Unreadable);
    EXPECT_EQ(tess::files::readFile(pipe), std::nullopt);
    EXPECT_FALSE(tess::files::fileExists(pipe));
}

TEST_F(AtomicFile, AWholeReadSaysWhatItGot)
{
    using tess::files::ReadStatus;
    const fs::path file = m_folder / "Appli.ini";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, std::string(100, 'x')));
    // The limit is inclusive: 100 bytes read with a limit of 100 are a complete read.
    EXPECT_EQ(tess::files::readWholeFile(file, 100).status, ReadStatus::Read);
    EXPECT_EQ(tess::files::readWholeFile(file, 100).bytes.size(), 100u);
    // One byte short: the caller gets the first 99 bytes together with a status and an error
    // saying that more was there.
    const auto cut = tess::files::readWholeFile(file, 99);
    EXPECT_EQ(cut.status, ReadStatus::TooLarge);
    EXPECT_EQ(cut.bytes.size(), 99u);
    EXPECT_FALSE(cut.error.empty());
    EXPECT_EQ(tess::files::readWholeFile(m_folder / "absent").status, ReadStatus::Missing);
    // A missing parent folder counts as Missing too, not as Unreadable.
    EXPECT_EQ(tess::files::readWholeFile(m_folder / "absent" / "x").status, ReadStatus::Missing);
    EXPECT_EQ(tess::files::readWholeFile(m_folder).status, ReadStatus::Unreadable);
}

TEST_F(AtomicFile, UnreadableMeansSomethingIsThereThatCannotBeRead)
{
    ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / "ORV.cfg", "x"));
    ASSERT_EQ(::mkfifo((m_folder / "pipe.cfg").c_str(), 0600), 0);
    const auto socket = tess::files::readWholeFile(socketAt(m_folder / "socket.cfg"));
    EXPECT_EQ(socket.status, tess::files::ReadStatus::Unreadable);
    EXPECT_EQ(socket.error, "ce n'est pas un fichier ordinaire");
    EXPECT_FALSE(tess::files::existsButUnreadable(m_folder / "ORV.cfg"));
    // Nothing there is not the same as something unreadable; the pipe and the folder below are
    // there and give true.
    EXPECT_FALSE(tess::files::existsButUnreadable(m_folder / "absent.cfg"));
    EXPECT_TRUE(tess::files::existsButUnreadable(m_folder / "pipe.cfg"));
    EXPECT_TRUE(tess::files::existsButUnreadable(m_folder));
    // Root can read a file whatever its mode, so the last two checks would mean nothing. The test
    // fails for root and does not skip.
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    fs::permissions(m_folder / "ORV.cfg", fs::perms::none);
    EXPECT_TRUE(tess::files::existsButUnreadable(m_folder / "ORV.cfg"));
    EXPECT_EQ(tess::files::readWholeFile(m_folder / "ORV.cfg").status, tess::files::ReadStatus::Unreadable);
}

TEST_F(AtomicFile, ATemporaryWrittenElsewhereIsCommittedOverTheTarget)
{
    const fs::path file = m_folder / "page.pdf";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "old"));
    std::string error;
    const auto temporary = tess::files::createTemporaryBeside(file, error);
    ASSERT_TRUE(temporary) << error;
    EXPECT_TRUE(tess::files::isTemporaryName(temporary->filename().string()));
    // In the same folder the two are on one file system, which a rename between them needs.
    EXPECT_EQ(temporary->parent_path(), m_folder);
    // Stands for another program filling the temporary by its name.
    ASSERT_TRUE(tess::files::writeFileAtomically(*temporary, "new"));
    ASSERT_TRUE(tess::files::commitTemporary(*temporary, file));
    EXPECT_EQ(tess::files::readFile(file), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"page.pdf"});
}

TEST_F(AtomicFile, ReadStopsAtTheLimitAndRefusesFolders)
{
    const fs::path file = m_folder / "big.txt";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, std::string(10000, 'x')));
    // readFile gives the first 100 bytes with no sign that more followed; readWholeFile is the one
    // that reports TooLarge.
    EXPECT_EQ(tess::files::readFile(file, 100)->size(), 100u);
    EXPECT_EQ(tess::files::readFile(m_folder), std::nullopt);
    EXPECT_EQ(tess::files::readFile(m_folder / "absent"), std::nullopt);
}

// ---- Rewrites behind a link, and the reasons the user is given ----

using tess::test::namesIn;

// One way the program writes a file of its folder.
struct Writer {
    const char* name;
    // A plain function pointer, so the helpers below can be listed as table values.
    tess::files::WriteResult (*write)(const fs::path& file, const std::string& bytes);
    // Changes what is expected: the content grows with each write, and just the refusals marked
    // appendToo apply.
    bool appends = false;
    bool filledByAnotherLibrary = false;  // which tells its own write failures
};

tess::files::WriteResult rewrite(const fs::path& file, const std::string& bytes)
{
    return tess::files::writeFileAtomically(file, bytes);
}

tess::files::WriteResult rewriteThroughScratch(const fs::path& file, const std::string& bytes)
{
    // The scratch file has a fixed name, unlike the numbered temporaries, and the name lists
    // checked later would show it if it stayed.
    return tess::files::replaceThroughScratch(file, "phone.tmp", bytes);
}

tess::files::WriteResult append(const fs::path& file, const std::string& bytes)
{
    return tess::files::appendToFile(file, bytes);
}

// As the printer does: another library fills a temporary file by its name,
// which is then committed (and removed when the filling fails).
tess::files::WriteResult commitATemporary(const fs::path& file, const std::string& bytes)
{
    std::string error;
    const auto temporary = tess::files::createTemporaryBeside(file, error);
    if (!temporary)
        return {false, error};
    if (auto filled = tess::files::writeFileAtomically(*temporary, bytes); !filled) {
        // Until the commit the temporary belongs to this function, so a failed filling must remove
        // it here.
        fs::remove(*temporary);
        return filled;
    }
    // Nothing is removed here after a failed commit, so a temporary left by commitTemporary would
    // show in the name lists of the Refused tests.
    return tess::files::commitTemporary(*temporary, file);
}

// GoogleTest finds this by argument type and prints the name; without it a failing case would show
// the struct's raw bytes.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const Writer Rewrite{"Rewrite", rewrite};
const Writer Scratch{"ThroughScratch", rewriteThroughScratch};
const Writer Append{"Append", append, true};
const Writer Temporary{"CommittedTemporary", commitATemporary, false, true};

// Entries can be listed and opened, but none can be created, renamed or removed.
const fs::perms ReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

// A program folder whose file may lead to a shared folder.
class Linked : public AtomicFile {
protected:
    void SetUp() override
    {
        // Must come first: both folders are built from m_folder, which the base sets.
        AtomicFile::SetUp();
        fs::create_directory(program());
        fs::create_directory(shared());
    }
    void TearDown() override
    {
        // A test may have made either folder read-only, and the base's remove_all could not empty
        // it then. The error is ignored so that a folder that is absent does not throw here.
        for (const auto& folder : {program(), shared()}) {
            std::error_code ignored;
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        AtomicFile::TearDown();
    }
    fs::path program() const { return m_folder / "programme"; }
    fs::path shared() const { return m_folder / "partage"; }
};

struct LinkShape {
    const char* name;
    // Makes `link` lead to `target`.
    void (*make)(const fs::path& link, const fs::path& target);
    // When false the link dangles, and the first write has to create the file at the link's end.
    bool targetExists = true;
    // Nothing is written beside the link: its folder may be read-only (a
    // normal user's test, root writing anywhere).
    bool programFolderReadOnly = false;
};

void PrintTo(const LinkShape& shape, std::ostream* out) { *out << shape.name; }

// create_symlink takes the target first and the link second, the reverse of this function's order.
void absoluteLink(const fs::path& link, const fs::path& target) { fs::create_symlink(target, link); }

void relativeLink(const fs::path& link, const fs::path& target)
{
    // A relative link is resolved from the folder it lies in: programme/Notes.dat gets
    // "../partage/Notes.dat".
    fs::create_symlink(target.lexically_relative(link.parent_path()), link);
}

// A relative link to an absolute link in a third folder.
void chainOfTwo(const fs::path& link, const fs::path& target)
{
    // The relay lies beside the two folders, as relais/Notes.dat. The link leads to
    // "../relais/Notes.dat", and that one to the absolute target.
    const fs::path relay = link.parent_path().parent_path() / "relais" / link.filename();
    fs::create_directory(relay.parent_path());
    fs::create_symlink(target, relay);
    fs::create_symlink(relay.lexically_relative(link.parent_path()), link);
}

const LinkShape Shapes[] = {
    {"Absolute", absoluteLink},
    {"Relative", relativeLink},
    {"ChainOfTwo", chainOfTwo},
    {"Dangling", absoluteLink, false},
    {"FromAReadOnlyFolder", relativeLink, true, true},
};

// Linked already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ThroughALink : public Linked,
                     public testing::WithParamInterface<std::tuple<Writer, LinkShape>> {};

// The link stays, and the linked copy gets this change and the next ones.
TEST_P(ThroughALink, TheLinkStaysAndTheLinkedFileGetsEveryChange)
{
    const auto& [writer, shape] = GetParam();
    const fs::path link = program() / "Notes.dat";
    const fs::path target = shared() / "Notes.dat";
    if (shape.targetExists) {
        ASSERT_TRUE(tess::files::writeFileAtomically(target, "old\r\n"));
        // 0640 is not what a new file gets under the common umask 022, so a lost mode shows at the
        // end.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    shape.make(link, target);
    // The text stored in the link, not the resolved path: a link rewritten to reach the same file
    // another way would differ.
    const fs::path leadsTo = fs::read_symlink(link);
    if (shape.programFolderReadOnly) {
        ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
        // Done after the link is made, since making it needs write permission on this folder.
        fs::permissions(program(), ReadOnlyFolder);
    }

    // An append to an existing target ends as "old", "first", "second" on three lines, a rewrite
    // as "second" alone. With a dangling link both start from nothing.
    std::string expected = shape.targetExists && writer.appends ? "old\r\n" : "";
    for (const std::string bytes : {"first\r\n", "second\r\n"}) {
        const auto result = writer.write(link, bytes);
        ASSERT_TRUE(result) << result.error;
        expected = writer.appends ? expected + bytes : bytes;
        // Asserted, because read_symlink throws on a path that is no longer a link.
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), leadsTo);
        EXPECT_EQ(tess::files::readFile(target), expected);
    }
    // Both folders are listed, since a temporary could be left beside the link or beside the
    // target.
    EXPECT_EQ(namesIn(program()), std::vector<std::string>{"Notes.dat"});
    EXPECT_EQ(namesIn(shared()), std::vector<std::string>{"Notes.dat"});
    // A file created through a dangling link has no earlier mode to keep.
    if (shape.targetExists) {
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
}

// Four writers by five shapes make twenty tests, with names such as Rewrite_Absolute.
INSTANTIATE_TEST_SUITE_P(Writers, ThroughALink,
                         testing::Combine(testing::Values(Rewrite, Scratch, Append, Temporary),
                                          testing::ValuesIn(Shapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A file shared with a colleague's account (group write) keeps its mode
// exactly through every rewrite, whatever the umask, behind a link too.
struct KeptMode {
    const char* name;
    mode_t umask;
    bool throughALink;
};

void PrintTo(const KeptMode& row, std::ostream* out) { *out << row.name; }

// The umask belongs to the whole process, so it is put back on leaving the scope, a failed ASSERT
// included. A copy would put it back twice, hence no copying.
class UmaskSet {
public:
    // umask() returns the mask it replaces, and there is no call that reads it without setting it.
    explicit UmaskSet(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskSet() { ::umask(m_old); }
    UmaskSet(const UmaskSet&) = delete;
    UmaskSet& operator=(const UmaskSet&) = delete;

private:
    mode_t m_old;
};

class ModeKept : public Linked, public testing::WithParamInterface<std::tuple<Writer, KeptMode>> {};

TEST_P(ModeKept, WhateverTheUmask)
{
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    const auto& [writer, row] = GetParam();
    const fs::path target = (row.throughALink ? shared() : program()) / "Notes.dat";
    ASSERT_TRUE(tess::files::writeFileAtomically(target, "old\r\n"));
    // chmod ignores the umask, whereas a creation mode of 0664 would already be cut to 0644 under
    // 022.
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
    if (row.throughALink)
        fs::create_symlink(target, program() / "Notes.dat");
    // Set after the preparation, so that it acts on the writes being tested.
    const UmaskSet mask(row.umask);
    for (const std::string bytes : {"first\r\n", "second\r\n"}) {
        const auto result = writer.write(program() / "Notes.dat", bytes);
        ASSERT_TRUE(result) << result.error;
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // A mode passed through the umask would show here: 0664 becomes 0644 under 022 and 0600
        // under 077. The mask 07777 also brings in the set-id and sticky bits, which must stay
        // clear.
        EXPECT_EQ(info.st_mode & 07777, 0664u) << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(tess::files::readFile(target), bytes);
    }
}

const KeptMode KeptModes[] = {
    {"Umask022", 022, false},
    {"Umask077", 077, false},
    {"Umask077ThroughALink", 077, true},
};

// Append is left out because the body expects the file to hold just the latest bytes.
INSTANTIATE_TEST_SUITE_P(Writers, ModeKept,
                         testing::Combine(testing::Values(Rewrite, Scratch, Temporary),
                                          testing::ValuesIn(KeptModes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The group is given back where the process may give it: root any group,
// a normal user a group it belongs to.
TEST_F(AtomicFile, KeepsTheGroupWhereTheProcessMayGiveIt)
{
    // Stands for "no group found", which leads to the skip below.
    gid_t other = static_cast<gid_t>(-1);
    if (tess::test::runningAsRoot()) {
        other = 4242;
    } else {
        gid_t groups[64];
        // On failure, for instance with more than 64 groups, the count is -1, the loop does not
        // run and the test is skipped.
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i)
            if (groups[i] != ::getegid())
                other = groups[i];
    }
    if (other == static_cast<gid_t>(-1))
        GTEST_SKIP() << "le processus n'appartient à aucun autre groupe que le sien";
    const fs::path file = m_folder / "Post-It.txt";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "old"));
    // An owner of -1 leaves the owner as it is, so a normal user may make this call for a group it
    // belongs to.
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), other), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // A new file normally gets the process's own group, so a replacement that did not give the
    // group back would show here.
    EXPECT_EQ(info.st_gid, other);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// A rewrite that cannot be done: the user is told why in French, and
// nothing changes, neither the file nor the link nor the folders.
struct Refusal {
    const char* name;
    // Sets the fault up in a program folder and its shared folder; gives the
    // path that is written to.
    fs::path (*setUp)(const fs::path& program, const fs::path& shared);
    // Searched for inside the error, which may hold more text around it.
    const char* reason;
    // When set, the error must give the real path of the shared folder and also name the link, so
    // the user can tell where the write was really going.
    bool namesTheLinkedFolder = false;
    bool needsNormalUser = false;  // root writes into read-only folders
    // Zero means no limit is set for the row.
    rlim_t sizeLimit = 0;          // a full disk, for root too
    // Left false where a row is meant for rewrites. An append to a writable file, for instance,
    // succeeds in a read-only folder, since no entry of the folder changes.
    bool appendToo = false;        // an append is refused as well
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Returns its argument so that it can be nested in a create_symlink call. It uses EXPECT because
// ASSERT cannot be used in a function that returns a value.
fs::path oldFile(const fs::path& file)
{
    EXPECT_TRUE(tess::files::writeFileAtomically(file, "old\r\n"));
    return file;
}

fs::path namedPipe(const fs::path& path)
{
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

// A socket left in the folder by another program.
fs::path socketAt(const fs::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, to leave room for the ending zero byte.
    EXPECT_LT(path.string().size(), sizeof address.sun_path);
    // string::copy adds no ending zero; the zeroed address provides it, as the last byte is never
    // written.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding creates the entry in the folder, and closing the descriptor does not remove it.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    return path;
}

// The values after the reason are, in order, namesTheLinkedFolder, needsNormalUser, sizeLimit and
// appendToo. The lambdas must capture nothing, or they would not convert to the function pointer
// setUp.
const Refusal Refusals[] = {
    {"ReadOnlyFolder",
     [](const fs::path& program, const fs::path&) {
         const fs::path file = oldFile(program / "ORV.cfg");
         // Comes after the file is made, which would itself be refused in a read-only folder.
         fs::permissions(program, ReadOnlyFolder);
         return file;
     },
     "permission refusée", false, true},
    {"ReadOnlyLinkedFolder",
     [](const fs::path& program, const fs::path& shared) {
         fs::create_symlink(oldFile(shared / "ORV.cfg"), program / "ORV.cfg");
         // The program folder stays writable, so the refusal can come just from the folder at the
         // link's end.
         fs::permissions(shared, ReadOnlyFolder);
         return program / "ORV.cfg";
     },
     "permission refusée", true, true},
    {"FullDisk",
     [](const fs::path& program, const fs::path&) { return oldFile(program / "ORV.cfg"); },
     "fichier trop volumineux", false, false, 8},
    {"FullDiskBehindALink",
     [](const fs::path& program, const fs::path& shared) {
         fs::create_symlink(oldFile(shared / "ORV.cfg"), program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "fichier trop volumineux", true, false, 8},
    {"FolderInTheWay",
     [](const fs::path& program, const fs::path&) {
         fs::create_directory(program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "c'est un dossier"},
    {"MissingFolder",
     [](const fs::path& program, const fs::path&) { return program / "absent" / "ORV.cfg"; },
     "fichier ou dossier introuvable"},
    {"LinkToAMissingFolder",
     [](const fs::path& program, const fs::path& shared) {
         // Here the target's folder is missing, whereas the Dangling shape lacks just the file and
         // its write succeeds.
         fs::create_symlink(shared / "absent" / "ORV.cfg", program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "fichier ou dossier introuvable", true},
    {"LinkLoop",
     [](const fs::path& program, const fs::path&) {
         // The link leads to its own name, so resolving it never ends at a file.
         fs::create_symlink("ORV.cfg", program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "trop de liens symboliques"},
    // Replacing the device would harm the whole system when run as root.
    {"LinkToADevice",
     [](const fs::path& program, const fs::path&) {
         fs::create_symlink("/dev/null", program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "ce n'est pas un fichier ordinaire"},
    // A pipe or a socket is not a file to replace, and a write would wait
    // on a pipe for a reader that never comes.
    {"NamedPipe",
     [](const fs::path& program, const fs::path&) { return namedPipe(program / "ORV.cfg"); },
     "ce n'est pas un fichier ordinaire", false, false, 0, true},
    {"LinkToANamedPipe",
     [](const fs::path& program, const fs::path& shared) {
         fs::create_symlink(namedPipe(shared / "ORV.cfg"), program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "ce n'est pas un fichier ordinaire", true, false, 0, true},
    {"Socket",
     [](const fs::path& program, const fs::path&) { return socketAt(program / "ORV.cfg"); },
     "ce n'est pas un fichier ordinaire", false, false, 0, true},
    {"LinkToASocket",
     [](const fs::path& program, const fs::path& shared) {
         fs::create_symlink(socketAt(shared / "ORV.cfg"), program / "ORV.cfg");
         return program / "ORV.cfg";
     },
     "ce n'est pas un fichier ordinaire", true, false, 0, true},
};

class Refused : public Linked, public testing::WithParamInterface<std::tuple<Writer, Refusal>> {};

TEST_P(Refused, SaysWhyInFrenchAndChangesNothing)
{
    const auto& [writer, refusal] = GetParam();
    if (refusal.needsNormalUser) {
        ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    }
    const fs::path file = refusal.setUp(program(), shared());
    // Looks at the entry itself without following it, so a link replaced by a file with the same
    // content is noticed. read_symlink is called just for links, since it throws on others.
    const auto entryAt = [](const fs::path& path) {
        const auto status = fs::symlink_status(path);
        return std::pair{status.type(), fs::is_symlink(status) ? fs::read_symlink(path) : fs::path()};
    };
    const auto entryBefore = entryAt(file);
    // Empty for a folder, a pipe, a loop or a missing file, so the comparison after the write
    // holds for those rows too.
    const auto contentBefore = tess::files::readFile(file);
    std::vector<std::string> programBefore = namesIn(program()), sharedBefore = namesIn(shared());

    tess::files::WriteResult result;
    {
        // Built just for the rows that ask for it, and gone at the closing brace, before the
        // checks read files.
        std::optional<FileSizeLimit> limit;
        if (refusal.sizeLimit != 0) {
            ASSERT_TRUE(limit.emplace(refusal.sizeLimit).active());
        }
        auto written = std::async(std::launch::async, [&] { return writer.write(file, std::string(100, 'x')); });
        // Returning while the writer is still blocked would hang in the future's destructor, so it
        // has to be released before the failure is reported.
        if (written.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // A writer waiting for a pipe's reader: give it one so that the test ends.
            const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            // The reader stays open until the write is over; closed sooner, it could leave the
            // writer with a broken pipe.
            written.wait();
            if (reader >= 0)
                ::close(reader);
            FAIL() << "the write waited on " << file;
        }
        result = written.get();
    }
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(refusal.reason), std::string::npos) << result.error;
    if (refusal.namesTheLinkedFolder) {
        // The path is made canonical because the error is expected to show the resolved folder,
        // which differs from shared() if a part of it is itself a link.
        EXPECT_NE(result.error.find(fs::weakly_canonical(shared()).string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find("lien ORV.cfg"), std::string::npos) << result.error;
    }
    EXPECT_EQ(entryAt(file), entryBefore);
    EXPECT_EQ(tess::files::readFile(file), contentBefore);
    // Looked at after every row, since a rename over the link's end would have put a plain file in
    // the device's place.
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
    // No temporary nor scratch file left anywhere.
    for (const auto& folder : {program(), shared()})
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(namesIn(program()), programBefore);
    EXPECT_EQ(namesIn(shared()), sharedBefore);
}

// Crosses writers and refusals with two exceptions. Size limits are dropped for
// CommittedTemporary, whose filling reports its own errors, and Append keeps just the rows marked
// appendToo. Out of 13 refusals, Rewrite and ThroughScratch get 13 each, CommittedTemporary 11 and
// Append 4, which makes 41 tests.
std::vector<std::tuple<Writer, Refusal>> refusedWrites()
{
    std::vector<std::tuple<Writer, Refusal>> cases;
    for (const Writer& writer : {Rewrite, Scratch, Temporary, Append})
        for (const Refusal& refusal : Refusals)
            if (!(writer.filledByAnotherLibrary && refusal.sizeLimit != 0) && (!writer.appends || refusal.appendToo))
                cases.emplace_back(writer, refusal);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, Refused, testing::ValuesIn(refusedWrites()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A real full disk: the end of the link is /dev/full, where every write
// fails with "no space left".
TEST_F(Linked, AnAppendToAFullDiskSaysSoInFrench)
{
    // An append does go through to a device, whereas the rewrites refuse a link to one as not
    // being an ordinary file. That is how the write gets far enough to meet the full disk.
    fs::create_symlink("/dev/full", program() / "Appli.ini");
    const auto result = tess::files::appendToFile(program() / "Appli.ini", "Agenda\r\n");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("plus de place sur le disque"), std::string::npos) << result.error;
    // The append, and its handling of the failure, must leave the device itself in place.
    EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
}

}  // namespace
