// The files of the program folder kept elsewhere (a shared or synchronised
// folder) through a symbolic link: every writer must keep the link and
// change the linked file, and, where the linked file's folder cannot be
// written, refuse with a French reason and leave both files whole.

#include "calculators/euro/eurofile.h"
#include "common/atomicfile.h"
#include "desk/notes/fichiernotes.h"
#include "desk/postit/postitfiles.h"
#include "services/settings/launchentries.h"
#include "services/settings/settingsstore.h"
#include "tests/common/foldernames.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    bool ok;
    std::string error;
};

Outcome outcome(const tess::files::WriteResult& result) { return {result.ok, result.error}; }

std::string notesRecord(const std::string& title)
{
    return tess::notes::encodeEnregistrement({title, "texte de " + title});
}

// One writer of the program folder: the file it writes, what the file held
// before, and the change made through the program's own code.
struct FileWriter {
    const char* name;
    const char* file;  // relative to the program folder
    std::string old;
    Outcome (*change)(const fs::path& program);
    bool toldReason = true;  // the window's message gives the system's reason
};

void PrintTo(const FileWriter& writer, std::ostream* out) { *out << writer.name; }

const FileWriter Writers[] = {
    {"NotesRemoval", "Notes.dat", notesRecord("Un") + notesRecord("Deux"),
     [](const fs::path& program) {
         tess::notes::FichierNotes notes(program);
         if (!notes.modifiable())
             return Outcome{false, "notes non modifiables : " + notes.erreur()};
         const auto removed = notes.supprimer(1);
         return Outcome{removed.ok, removed.erreur};
     }},
    {"PostItTexts", "Post-It.txt", ",\"ancien\"\r\n,\"\"\r\n,\"\"\r\n",
     [](const fs::path& program) {
         const auto saved = tess::postit::PostItFiles(program).saveTexts(tess::postit::defaultNotes());
         return Outcome{saved.ok, saved.error};
     }},
    {"PostItSettings", "Post-It.cfg", "1\r\n",
     [](const fs::path& program) {
         const auto saved = tess::postit::PostItFiles(program).saveSettings(tess::postit::defaultNotes());
         return Outcome{saved.ok, saved.error};
     }},
    {"Euro", "Euro.txt", "\"6,55957\",\"Francs\"\r\n",
     [](const fs::path& program) {
         return Outcome{tess::euro::writeEuroFile(program / "Euro.txt", {"1,95583", "DM"}), {}};
     },
     false},
    {"LaunchEntryAdded", "Raccourcis_prg/Appli.ini", "Agenda\r\n/opt/agenda\r\n",
     [](const fs::path& program) {
         return outcome(tess::settings::LaunchEntryFile(program).append({"Tableur", "/usr/bin/tableur"}));
     }},
    {"LaunchEntryRemoved", "Raccourcis_prg/Appli.ini", "Agenda\r\n/opt/agenda\r\nTableur\r\n/usr/bin/tableur\r\n",
     [](const fs::path& program) {
         return outcome(tess::settings::LaunchEntryFile(program).remove({"Agenda", "/opt/agenda"}));
     }},
    {"OrvCfg", "ORV.cfg", "old\r\n",
     [](const fs::path& program) {
         return outcome(tess::settings::SettingsStore(program).saveShellSettings({}));
     }},
    {"MoniteurCfg", "Moniteur.cfg", "old\r\n",
     [](const fs::path& program) { return outcome(tess::settings::SettingsStore(program).saveReducedSize(2)); }},
    {"PraticienCfg", "Praticien.cfg", "old\r\n",
     [](const fs::path& program) {
         return outcome(tess::settings::SettingsStore(program).savePractitioner({"Dr Martin", "Rennes"}));
     }},
    {"CalcIni", "Calc.ini", "old\r\n",
     [](const fs::path& program) {
         return outcome(tess::settings::SettingsStore(program).saveCalculatorPath("/usr/bin/galculator"));
     }},
    {"ScoreIni", "score.ini", "old\r\n",
     [](const fs::path& program) { return outcome(tess::settings::SettingsStore(program).writeScoreTab(3)); }},
};

using tess::test::namesIn;

// A program folder whose file is a link to a file of a shared folder.
class LinkedFile : public testing::TestWithParam<FileWriter> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tess-linkedfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        const fs::path link = this->link();
        fs::create_directories(link.parent_path());
        fs::create_directory(shared());
        ASSERT_TRUE(tess::files::writeFileAtomically(target(), GetParam().old));
        fs::create_symlink(target(), link);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(shared(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root);
    }
    fs::path program() const { return m_root / "programme"; }
    fs::path shared() const { return m_root / "partage"; }
    fs::path link() const { return program() / GetParam().file; }
    fs::path target() const { return shared() / link().filename(); }
    std::string targetBytes() const { return tess::files::readFile(target()).value_or("<absent>"); }
    // What the program folder holds beside the link, the notes' lock aside.
    std::vector<std::string> programFolderLeft() const
    {
        auto names = namesIn(link().parent_path());
        std::erase(names, tess::notes::kNomVerrou);
        return names;
    }
    void expectTheLinkKept() const
    {
        ASSERT_TRUE(fs::is_symlink(link()));
        EXPECT_EQ(fs::read_symlink(link()), target());
    }

    fs::path m_root;
};

TEST_P(LinkedFile, TheLinkStaysAndTheLinkedFileChanges)
{
    const Outcome changed = GetParam().change(program());
    ASSERT_TRUE(changed.ok) << changed.error;
    expectTheLinkKept();
    EXPECT_NE(targetBytes(), GetParam().old);
    // No scratch nor temporary file left on either side.
    EXPECT_EQ(namesIn(shared()), std::vector<std::string>{link().filename().string()});
    EXPECT_EQ(programFolderLeft(), std::vector<std::string>{link().filename().string()});
}

// The linked file's folder is read-only: the file itself could be opened
// for writing, but an atomic rewrite must not fall back to writing it in
// place, nor replace the link by a local file.
TEST_P(LinkedFile, AReadOnlyLinkedFolderIsRefusedInFrenchWithBothFilesWhole)
{
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    fs::permissions(shared(), fs::perms::owner_read | fs::perms::owner_exec);

    const Outcome changed = GetParam().change(program());
    EXPECT_FALSE(changed.ok);
    if (GetParam().toldReason) {
        EXPECT_NE(changed.error.find("permission refusée"), std::string::npos) << changed.error;
        EXPECT_NE(changed.error.find(shared().string()), std::string::npos) << changed.error;
    }
    expectTheLinkKept();
    EXPECT_EQ(targetBytes(), GetParam().old);
    fs::permissions(shared(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(namesIn(shared()), std::vector<std::string>{link().filename().string()});
    EXPECT_EQ(programFolderLeft(), std::vector<std::string>{link().filename().string()});
}

INSTANTIATE_TEST_SUITE_P(ProgramFolder, LinkedFile, testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
