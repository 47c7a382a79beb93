// Euro.txt byte for byte, both ways, and what an unusable file gives.

#include "calculators/euro/eurofile.h"

#include "tests/common/filesizelimit.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

using namespace tess::euro;
using Status = EuroFileRead::Status;

// The rate holds a decimal comma, so the quotes are what separates it from the comma between the
// fields. The last literal is split after \xC9 because a hex escape swallows every hex digit that
// follows, and the c of "cu" is one.
TEST(EuroFile, WritesOneQuotedRecordInWindows1252WithCrLf)
{
    EXPECT_EQ(formatEuroFile(defaultPair()), "\"6,55957\",\"Francs\"\r\n");
    EXPECT_EQ(formatEuroFile({"1,95583", "DM"}), "\"1,95583\",\"DM\"\r\n");
    // é and the euro sign are single bytes of the code page.
    EXPECT_EQ(formatEuroFile({"1", "Écu €"}), "\"1\",\"\xC9" "cu \x80\"\r\n");
}

struct ReadCase {
    const char* name;
    // A std::string rather than a char pointer: the binary row starts with a zero byte and has to
    // pass its length, 4, to keep what follows.
    std::string bytes;
    Status status;
    const char* rate;
    const char* currency;
};

// From here on the plain name EuroFileRead means this fixture and hides the result type of the
// same name, so the Status alias has to stay above it.
class EuroFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(EuroFileRead, GivesThePairOrTheDefaults)
{
    const ReadCase& c = GetParam();
    const auto read = parseEuroFile(c.bytes);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.pair.rate, c.rate);
    EXPECT_EQ(read.pair.currency, c.currency);
}

// The line end may be missing, but a fault in either field drops the whole pair: "1.95583" with
// "DM" gives 6,55957 and Francs, never the default rate under the name DM.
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

// Gives each test its own empty folder, in which Euro.txt does not exist until the test creates
// it.
class EuroFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // In a parameterised test the name contains a slash, as in IsNeverReplaced/Unreadable, so
        // the path is nested and create_directories is needed to make both levels.
        m_folder = std::filesystem::temp_directory_path() /
                   ("eurofile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same name can come back on a later run; leftovers of an interrupted one would upset
        // the tests that expect no file or count the entries.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignore;
        // Deleting entries depends on the rights of the folder, not on those of the files, so the
        // write-only file of the Unreadable case goes too. The error_code overloads keep the
        // clean-up from throwing.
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
    // The raw bytes are compared as well as the pair read back, since a mistake shared by the
    // writer and the reader would cancel out in a round trip.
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
        // The limit object lives only in this block, so it is gone before the old file is checked.
        FileSizeLimit limit(8);
        // Without this, a limit that failed to take hold would be mistaken for a fault in the
        // writer.
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(writeEuroFile(file(), {"6,55957", "Francs français"}));
    }
    EXPECT_EQ(readEuroFile(file()).pair.currency, "DM");
    // The old record is 16 bytes long; a file cut short or partly overwritten would show here.
    EXPECT_EQ(std::filesystem::file_size(file()), std::string("\"1,95583\",\"DM\"\r\n").size());
}

// A file that is there but cannot be read whole may hold the user's rate:
// it is held, with a French reason, and never replaced by a change of rate.
struct HeldCase {
    const char* name;
    // Puts the awkward entry at the given path. A plain function pointer is enough because the
    // lambdas of the table capture nothing.
    void (*make)(const std::filesystem::path& file);
    // Only a fragment, looked for anywhere in the reason given by the reader.
    const char* reason;
    // Root can read a file whatever its permission bits, so a case built on them proves nothing
    // there.
    bool needsNormalUser = false;
};

// Found by GoogleTest through the namespace of HeldCase; without it a failing case would be
// printed as raw bytes, pointers included.
void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one of EuroFileOnDisk.
class EuroFileHeld : public EuroFileOnDisk, public testing::WithParamInterface<HeldCase> {};

TEST_P(EuroFileHeld, IsNeverReplaced)
{
    const HeldCase& c = GetParam();
    if (c.needsNormalUser) {
        ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    }
    c.make(file());
    // symlink_status does not follow links, so the link to a device is seen as a link, and its
    // replacement by a regular file would change the type.
    const auto typeBefore = std::filesystem::symlink_status(file()).type();
    std::error_code noSize;
    // The size of a folder or a pipe may be an error; the error_code overload avoids an exception,
    // and the value is used below for regular files only.
    const auto sizeBefore = std::filesystem::file_size(file(), noSize);
    const auto read = readEuroFile(file());
    EXPECT_EQ(read.status, Status::Held);
    EXPECT_EQ(read.pair.rate, "6,55957");
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // warning begins with this text.
    EXPECT_EQ(loadWarning(read).rfind("Le fichier Euro.txt existe mais n'a pas pu être lu en entier (" + read.reason +
                                      ").\n\nPour ne pas perdre ce qu'il contient, il ne sera pas remplacé",
                                      0),
              0u)
        << loadWarning(read);

    EXPECT_FALSE(writeEuroFile(file(), {"2", "XX"}));
    EXPECT_EQ(std::filesystem::symlink_status(file()).type(), typeBefore);
    if (typeBefore == std::filesystem::file_type::regular) {
        EXPECT_EQ(std::filesystem::file_size(file()), sizeBefore);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);  // no temporary left
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the bytes are on the file
    // before a caller changes its permissions.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Opening a pipe normally waits for a writer, so a hang in NamedPipe means the reader opens it
// without first ruling it out. /dev/null reads as empty: the link case would pass for an empty
// file if only the content were looked at.
INSTANTIATE_TEST_SUITE_P(
    Files, EuroFileHeld,
    testing::Values(
        HeldCase{"Unreadable",
                 [](const std::filesystem::path& file) {
                     writeBytes(file, "\"1,95583\",\"DM\"\r\n");
                     // Only reading is taken away. The file stays writable, so the refusal to
                     // replace it cannot come from a lack of write permission.
                     std::filesystem::permissions(file, std::filesystem::perms::owner_write);
                 },
                 "permission refusée", true},
        HeldCase{"TooLarge",
                 [](const std::filesystem::path& file) {
                     // The record in front is valid and the padding alone fills the limit, so a
                     // reader that stopped at the limit and parsed what it had would wrongly
                     // report DM.
                     writeBytes(file, "\"1,95583\",\"DM\"\r\n" + std::string(kEuroReadLimit, ' '));
                 },
                 "n'a pas pu être lu en entier"},
        HeldCase{"Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
                 "ce n'est pas un fichier ordinaire"},
        HeldCase{"NamedPipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                 "ce n'est pas un fichier ordinaire"},
        HeldCase{"LinkToADevice",
                 [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/null", file); },
                 "ce n'est pas un fichier ordinaire"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EuroFile, OnlyAnUnusableOrHeldFileIsTold)
{
    EXPECT_EQ(loadWarning(parseEuroFile("\"1,95583\",\"DM\"\r\n")), "");
    // A default-constructed result counts as absent, which is the normal first use and calls for
    // no message.
    EXPECT_EQ(loadWarning({}), "");  // absent
    EXPECT_EQ(loadWarning(parseEuroFile("")), kUnusableFileWarning);
}

// A name must fit the code page of the file, which has £ but not ₽, and must not break the record:
// a quote would end the field and a line feed the line.
TEST(EuroFile, CurrencyNamesThatCannotBeSaved)
{
    EXPECT_TRUE(canSaveCurrency("DM"));
    EXPECT_TRUE(canSaveCurrency("Livres sterling £"));
    EXPECT_FALSE(canSaveCurrency("Roubles ₽"));
    EXPECT_FALSE(canSaveCurrency("a\"b"));
    EXPECT_FALSE(canSaveCurrency("a\nb"));
}

}  // namespace
