#include "common/atomicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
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

TEST_F(AtomicFile, ReadStopsAtTheLimitAndRefusesFolders)
{
    const fs::path file = m_folder / "big.txt";
    ASSERT_TRUE(tess::files::writeFileAtomically(file, std::string(10000, 'x')));
    EXPECT_EQ(tess::files::readFile(file, 100)->size(), 100u);
    EXPECT_EQ(tess::files::readFile(m_folder), std::nullopt);
    EXPECT_EQ(tess::files::readFile(m_folder / "absent"), std::nullopt);
}

}  // namespace
