#include "common/atomicfile.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tess-atomicfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(m_folder))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }
    fs::path m_folder;
};

TEST_F(AtomicFile, WritesExactBytesAndLeavesNoTemporaryFile)
{
    const std::string bytes = "#TRUE#,\"\xE9t\xE9\"\r\n";
    const fs::path file = m_folder / "ORV.cfg";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, bytes));
    EXPECT_EQ(tess::files::readFile(file), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, ReplacesTheWholeOldContent)
{
    const fs::path file = m_folder / "Moniteur.cfg";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "a much longer old content\r\n"));
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "0\r\n"));
    EXPECT_EQ(tess::files::readFile(file), "0\r\n");
}

TEST_F(AtomicFile, KeepsThePermissionsOfTheReplacedFile)
{
    const fs::path file = m_folder / "Calc.ini";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "x"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "y"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFile, ReadOnlyFolderFailsWithAReasonAndKeepsTheOldFile)
{
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    const fs::path file = m_folder / "ORV.cfg";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, "old\r\n"));
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    const auto result = tess::files::writeFileAtomically(file, "new\r\n");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(tess::files::readFile(file), "old\r\n");
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, AFolderInTheWayFailsAndLeavesNoTemporaryFile)
{
    fs::create_directory(m_folder / "ORV.cfg");
    const auto result = tess::files::writeFileAtomically(m_folder / "ORV.cfg", "x\r\n");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, MissingFolderFails)
{
    EXPECT_FALSE(tess::files::writeFileAtomically(m_folder / "absent" / "x.cfg", "x"));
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
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.active());
        result = tess::files::writeFileAtomically(file, std::string(100, 'x'));
    }
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(tess::files::readFile(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"ORV.cfg"});
}

TEST_F(AtomicFile, AnAppendFailingPartWayIsCutBackToTheOldLength)
{
    const fs::path file = m_folder / "Appli.ini";
    ASSERT_TRUE(tess::files::appendToFile(file, "Agenda\r\n/opt/agenda\r\n"));
    tess::files::WriteResult result;
    {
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
        const fs::path left = m_folder / (".ORV.cfg.tmp-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(n));
        const int fd = ::open(left.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const auto before = names().size();
    ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / "ORV.cfg", "new\r\n"));
    EXPECT_EQ(tess::files::readFile(m_folder / "ORV.cfg"), "new\r\n");
    EXPECT_EQ(names().size(), before + 1);
}

TEST_F(AtomicFile, StaleTemporariesOfOurPatternAreRemovedAtStart)
{
    // A process id that is surely gone: a child that has exited and been reaped.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getpid());

    const auto write = [this](const std::string& name) {
        ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / name, "x"));
    };
    write(".ORV.cfg.tmp-" + dead + "-0");               // killed rewrite
    write(".Appli.ini.tmp-" + alive + "-7");            // old, though our id lives
    fs::last_write_time(m_folder / (".Appli.ini.tmp-" + alive + "-7"),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    write(".Praticien.cfg.tmp-" + alive + "-3");        // a rewrite in progress
    write(".ORV.cfg.tmp-x-0");                          // not our pattern
    write(".cache");
    write("ORV.cfg");
    write("notes.tmp-" + dead + "-0");                  // not hidden: not ours

    EXPECT_EQ(tess::files::removeStaleTemporaries(m_folder), 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{".ORV.cfg.tmp-x-0", ".Praticien.cfg.tmp-" + alive + "-3",
                                                 ".cache", "ORV.cfg", "notes.tmp-" + dead + "-0"}));
}

// Opening a named pipe for reading waits for a writer: the reader must not.
TEST_F(AtomicFile, ANamedPipeIsNeverWaitedOn)
{
    const fs::path pipe = m_folder / "ORV.cfg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return tess::files::readWholeFile(pipe); });
    const bool finished = read.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    if (!finished) {
        // Release the blocked reader so that the test can end.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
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
    EXPECT_EQ(tess::files::readWholeFile(file, 100).status, ReadStatus::Read);
    EXPECT_EQ(tess::files::readWholeFile(file, 100).bytes.size(), 100u);
    const auto cut = tess::files::readWholeFile(file, 99);
    EXPECT_EQ(cut.status, ReadStatus::TooLarge);
    EXPECT_EQ(cut.bytes.size(), 99u);
    EXPECT_FALSE(cut.error.empty());
    EXPECT_EQ(tess::files::readWholeFile(m_folder / "absent").status, ReadStatus::Missing);
    EXPECT_EQ(tess::files::readWholeFile(m_folder / "absent" / "x").status, ReadStatus::Missing);
    EXPECT_EQ(tess::files::readWholeFile(m_folder).status, ReadStatus::Unreadable);
}

TEST_F(AtomicFile, UnreadableMeansSomethingIsThereThatCannotBeRead)
{
    ASSERT_TRUE(tess::files::writeFileAtomically(m_folder / "ORV.cfg", "x"));
    ASSERT_EQ(::mkfifo((m_folder / "pipe.cfg").c_str(), 0600), 0);
    EXPECT_FALSE(tess::files::existsButUnreadable(m_folder / "ORV.cfg"));
    EXPECT_FALSE(tess::files::existsButUnreadable(m_folder / "absent.cfg"));
    EXPECT_TRUE(tess::files::existsButUnreadable(m_folder / "pipe.cfg"));
    EXPECT_TRUE(tess::files::existsButUnreadable(m_folder));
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
    EXPECT_EQ(temporary->parent_path(), m_folder);
    ASSERT_TRUE(tess::files::writeFileAtomically(*temporary, "new"));
    ASSERT_TRUE(tess::files::commitTemporary(*temporary, file));
    EXPECT_EQ(tess::files::readFile(file), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"page.pdf"});
}

TEST_F(AtomicFile, ReadStopsAtTheLimitAndRefusesFolders)
{
    const fs::path file = m_folder / "big.txt";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, std::string(10000, 'x')));
    EXPECT_EQ(tess::files::readFile(file, 100)->size(), 100u);
    EXPECT_EQ(tess::files::readFile(m_folder), std::nullopt);
    EXPECT_EQ(tess::files::readFile(m_folder / "absent"), std::nullopt);
}

}  // namespace
