// Euro.txt byte for byte, both ways, and what an unusable file gives.

#include "calculators/euro/eurofile.h"

#include "tests/common/filesizelimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace tess::euro;
using Status = EuroFileRead::Status;

TEST(EuroFile, WritesOneQuotedRecordInWindows1252WithCrLf)
{
    EXPECT_EQ(formatEuroFile(defaultPair()), "\"6,55957\",\"Francs\"\r\n");
    EXPECT_EQ(formatEuroFile({"1,95583", "DM"}), "\"1,95583\",\"DM\"\r\n");
    // é and the euro sign are single bytes of the code page.
    EXPECT_EQ(formatEuroFile({"1", "Écu €"}), "\"1\",\"\xC9" "cu \x80\"\r\n");
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Status status;
    const char* rate;
    const char* currency;
};

class EuroFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(EuroFileRead, GivesThePairOrTheDefaults)
{
    const ReadCase& c = GetParam();
    const auto read = parseEuroFile(c.bytes);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.pair.rate, c.rate);
    EXPECT_EQ(read.pair.currency, c.currency);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EuroFileRead,
    testing::Values(ReadCase{"deutschmark", "\"1,95583\",\"DM\"\r\n", Status::Read, "1,95583", "DM"},
                    ReadCase{"without_line_end", "\"1,95583\",\"DM\"", Status::Read, "1,95583", "DM"},
                    ReadCase{"windows1252_name", "\"1\",\"\xC9" "cu\"\r\n", Status::Read, "1", "Écu"},
                    ReadCase{"empty", "", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"one_field", "\"1,95583\"\r\n", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"rate_not_a_number", "\"abc\",\"DM\"\r\n", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"rate_with_point", "\"1.95583\",\"DM\"\r\n", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"rate_zero", "\"0\",\"DM\"\r\n", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"empty_name", "\"1,95583\",\"\"\r\n", Status::Unusable, "6,55957", "Francs"},
                    ReadCase{"binary", std::string("\x00\xFF\x01,", 4), Status::Unusable, "6,55957", "Francs"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

class EuroFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("eurofile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignore;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignore);
        std::filesystem::remove_all(m_folder, ignore);
    }
    std::filesystem::path file() const { return m_folder / "Euro.txt"; }
    std::filesystem::path m_folder;
};

TEST_F(EuroFileOnDisk, MissingFileGivesTheDefaultsSilently)
{
    const auto read = readEuroFile(file());
    EXPECT_EQ(read.status, Status::Absent);
    EXPECT_EQ(read.pair.rate, "6,55957");
    EXPECT_EQ(read.pair.currency, "Francs");
}

TEST_F(EuroFileOnDisk, WrittenPairReadsBack)
{
    ASSERT_TRUE(writeEuroFile(file(), {"1,95583", "DM"}));
    std::ifstream in(file(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "\"1,95583\",\"DM\"\r\n");
    const auto read = readEuroFile(file());
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.pair.currency, "DM");
}

// A disk that fills up during the rewrite (a write failing part-way, which
// binds root too) leaves the old file whole and says so.
TEST_F(EuroFileOnDisk, FullDiskKeepsTheOldFile)
{
    ASSERT_TRUE(writeEuroFile(file(), {"1,95583", "DM"}));
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(writeEuroFile(file(), {"6,55957", "Francs français"}));
    }
    EXPECT_EQ(readEuroFile(file()).pair.currency, "DM");
    EXPECT_EQ(std::filesystem::file_size(file()), std::string("\"1,95583\",\"DM\"\r\n").size());
}

// A folder in the file's place can be neither read nor replaced, whatever
// the rights the tests run with.
TEST_F(EuroFileOnDisk, FolderInTheFilesPlaceIsUnusableAndUnwritable)
{
    std::filesystem::create_directory(file());
    EXPECT_EQ(readEuroFile(file()).status, Status::Unusable);
    EXPECT_FALSE(writeEuroFile(file(), {"2", "XX"}));
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);  // no temporary left
}

TEST(EuroFile, CurrencyNamesThatCannotBeSaved)
{
    EXPECT_TRUE(canSaveCurrency("DM"));
    EXPECT_TRUE(canSaveCurrency("Livres sterling £"));
    EXPECT_FALSE(canSaveCurrency("Roubles ₽"));
    EXPECT_FALSE(canSaveCurrency("a\"b"));
    EXPECT_FALSE(canSaveCurrency("a\nb"));
}

}  // namespace
