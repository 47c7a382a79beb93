/*
 * Tests the store that keeps the settings files in one folder, from loading defaults to saving and
 * start-up cleaning. Loads give defaults when a file is absent or unreadable, and saves return a
 * result that carries an error text on failure. Several tests bring about a failure with a
 * directory in the way, a file size limit, a named pipe or removed permissions, then check that
 * the user's old content is still there. The files are also read directly, so the store is not
 * judged by its own reader alone.
 */
#include "services/settings/settingsstore.h"

#include "services/settings/launchentries.h"
#include "tempfolder.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/normaluser.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tess;
using namespace tess::settings;

TEST(SettingsStore, WithoutFilesEverythingKeepsItsDefaults)
{
    TempFolder folder;
    SettingsStore store(folder.path());
    ShellSettings s;
    // The object passed in is set away from the defaults first; otherwise a load that left it
    // untouched would pass too.
    s.TooltipsOn = FlagOff;  // values from before are reset
    s.SoundOn = FlagOn;
    EXPECT_EQ(store.loadShellSettings(s), std::nullopt);
    EXPECT_EQ(formatOrvCfg(s), formatOrvCfg(ShellSettings{}));
    EXPECT_EQ(store.loadReducedSize(), 1);
    EXPECT_EQ(store.loadPractitioner(), PractitionerIdentity{});
    EXPECT_EQ(store.saintOfTheDay(1, 1), std::nullopt);
    EXPECT_EQ(store.loadCalculatorPath(), std::nullopt);
}

TEST(SettingsStore, FirstSaveCreatesOrvCfgWithAllTenFields)
{
    TempFolder folder;
    SettingsStore store(folder.path());
    ShellSettings s;
    // As at a first start, the load finds no file and leaves the defaults, so the saved line
    // differs from them in the sound flag alone.
    store.loadShellSettings(s);
    s.SoundOn = FlagOn;
    ASSERT_TRUE(store.saveShellSettings(s));
    EXPECT_EQ(folder.read("ORV.cfg"),
              "#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n");
}

TEST(SettingsStore, SavesAndReloadsEveryFile)
{
    TempFolder folder;
    {
        SettingsStore store(folder.path());
        ShellSettings s;
        s.GradientBackground = FlagOn;
        s.PersonalHelpPage = "13";
        ASSERT_TRUE(store.saveShellSettings(s));
        // 0 is saved because 1 is what loadReducedSize gives without a file, so a lost save would
        // be noticed.
        ASSERT_TRUE(store.saveReducedSize(0));
        ASSERT_TRUE(store.savePractitioner({"Martin", "Lyon"}));
        ASSERT_TRUE(store.saveCalculatorPath("/usr/bin/gnome-calculator"));
        ASSERT_TRUE(store.writeScoreTab(3));
    }
    // A second store on the same folder shows that the values come from the disk and not from the
    // memory of the first.
    SettingsStore store(folder.path());
    ShellSettings s;
    EXPECT_EQ(store.loadShellSettings(s), ReadOutcome::Complete);
    EXPECT_EQ(s.GradientBackground, FlagOn);
    EXPECT_EQ(s.PersonalHelpPage, "13");
    EXPECT_EQ(store.loadReducedSize(), 0);
    EXPECT_EQ(folder.read("Moniteur.cfg"), "0\r\n");
    EXPECT_EQ(store.loadPractitioner(), (PractitionerIdentity{"Martin", "Lyon"}));
    EXPECT_EQ(store.loadCalculatorPath(), "/usr/bin/gnome-calculator");
    EXPECT_EQ(folder.read("score.ini"), "3\r\n");
}

TEST(SettingsStore, MoniteurCfgThatIsNotANumberKeepsTheDesignSize)
{
    TempFolder folder;
    folder.write("Moniteur.cfg", "petit\r\n");
    EXPECT_EQ(SettingsStore(folder.path()).loadReducedSize(), 1);
}

// Documents.txt shares the base name, so its survival shows that the deletion goes by the full
// name.
TEST(SettingsStore, DocumentsExeIsDeletedAndNothingElse)
{
    TempFolder folder;
    folder.write("Documents.exe", "MZ");
    folder.write("Documents.txt", "x");
    SettingsStore store(folder.path());
    store.deleteDocumentsExe();
    EXPECT_FALSE(folder.exists("Documents.exe"));
    EXPECT_TRUE(folder.exists("Documents.txt"));
    store.deleteDocumentsExe();  // absent: nothing happens
}

TEST(SettingsStore, ASaveThatCannotBeWrittenReportsItAndKeepsTheOldFile)
{
    TempFolder folder;
    // A file cannot be renamed onto a directory, so the save fails at its last step, after the new
    // content has been written elsewhere.
    std::filesystem::create_directory(folder / "Moniteur.cfg");  // in the way of the rename
    SettingsStore store(folder.path());
    const auto result = store.saveReducedSize(0);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    // The directory cannot be read as a file either, so the load falls back to the default 1.
    EXPECT_EQ(store.loadReducedSize(), 1);
}

// Each save, made to fail part-way as a full disk does: the old file must
// be intact (a rewrite in place would leave it cut). Works as root too.
struct FailedSaveCase {
    const char* name;
    const char* file;
    // The function takes a const store: saving changes the files in the folder and not the store
    // object.
    std::function<files::WriteResult(const SettingsStore&)> save;
};

std::ostream& operator<<(std::ostream& out, const FailedSaveCase& c) { return out << c.name; }

class SettingsSaveFailingPartWay : public testing::TestWithParam<FailedSaveCase> {};

TEST_P(SettingsSaveFailingPartWay, LeavesTheOldFileIntact)
{
    TempFolder folder;
    // Written before the limit applies, and longer than it, so a file cut or begun again in place
    // would differ from this text.
    const std::string old = "ancien contenu, plus long que la limite\r\n";
    folder.write(GetParam().file, old);
    SettingsStore store(folder.path());
    files::WriteResult result;
    {
        // The closing brace lifts the limit, so reading and reporting below run without it.
        FileSizeLimit limit(3);  // shorter than any new content
        ASSERT_TRUE(limit.active());
        result = GetParam().save(store);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(folder.read(GetParam().file), old);
}

// The reduced size is saved as 10 and not 0 on purpose: "10" with CR LF is 4 bytes and passes the
// limit of 3, while "0" with CR LF is exactly 3 and would be written.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsSaveFailingPartWay,
    testing::Values(
        FailedSaveCase{"orv_cfg", OrvCfgName, [](const SettingsStore& s) { return s.saveShellSettings({}); }},
        FailedSaveCase{"moniteur_cfg", MoniteurCfgName, [](const SettingsStore& s) { return s.saveReducedSize(10); }},
        FailedSaveCase{"praticien_cfg", PractitionerCfgName,
                       [](const SettingsStore& s) { return s.savePractitioner({"Martin", "Nancy"}); }},
        FailedSaveCase{"calc_ini", CalcIniName,
                       [](const SettingsStore& s) { return s.saveCalculatorPath("/usr/bin/calculatrice"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file that is there but cannot be read must not be taken as
// missing: the next option change would replace the user's settings by
// defaults. A named pipe stands for it, unreadable even by root.
TEST(SettingsStore, AFileThatExistsButCannotBeReadIsReportedAndNeverReplaced)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "ORV.cfg").c_str(), 0600), 0);
    folder.write("Praticien.cfg", "\"Martin\",\"Toul\"\r\n");
    SettingsStore store(folder.path());
    ShellSettings s;
    // The load gives the same empty result as for an absent file. The difference shows in
    // unreadableFiles and in the refusal to save.
    EXPECT_EQ(store.loadShellSettings(s), std::nullopt);
    EXPECT_EQ(store.unreadableFiles(), std::vector<std::string>{"ORV.cfg"});
    const auto saved = store.saveShellSettings(s);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "ORV.cfg"));

    // Root could still read the file without permissions, so this second half needs a normal user.
    // It comes after the pipe checks, which hold for root as well.
    ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
    std::filesystem::permissions(folder / "Praticien.cfg", std::filesystem::perms::none);
    // The same store now names both files, so the list follows the present state of the folder and
    // is not fixed when the store is created.
    EXPECT_EQ(store.unreadableFiles(), (std::vector<std::string>{"ORV.cfg", "Praticien.cfg"}));
    EXPECT_FALSE(store.savePractitioner({"Autre", "Ville"}));
    // Permissions are given back first, because the test itself could not read the file otherwise.
    std::filesystem::permissions(folder / "Praticien.cfg", std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.read("Praticien.cfg"), "\"Martin\",\"Toul\"\r\n");
}

TEST(SettingsStore, AHugeFieldIsReadOnlyUpToItsBound)
{
    TempFolder folder;
    // The closing quote lies 10 MiB into the file, so the name has to be cut at its bound without
    // the end of the text having been seen.
    folder.write("Praticien.cfg", "\"" + std::string(10 * 1024 * 1024, 'M') + "\",\"Toul\"\r\n");
    const auto identity = SettingsStore(folder.path()).loadPractitioner();
    EXPECT_EQ(identity.name, std::string(MaxTextFieldBytes, 'M'));
}

// Temporaries have the name of their target with a dot before it and .tmp- and two numbers after
// it. They are cleared from the main folder and from Raccourcis_prg, while the real files beside
// them keep their content.
TEST(SettingsStore, StaleTemporariesAndTheRemovalScratchFileGoAtStart)
{
    TempFolder folder;
    folder.write("ORV.cfg", "x");
    folder.write(".ORV.cfg.tmp-999999999-0", "left by a killed rewrite");
    folder.write("Raccourcis_prg/Appli.ini", "A\r\n/a\r\n");
    folder.write("Raccourcis_prg/.Appli.ini.tmp-999999999-4", "left");
    folder.write("Raccourcis_prg/TmpAppli.ini", "left by a killed removal");
    SettingsStore(folder.path()).removeStaleTemporaries();
    EXPECT_FALSE(folder.exists(".ORV.cfg.tmp-999999999-0"));
    EXPECT_FALSE(folder.exists("Raccourcis_prg/.Appli.ini.tmp-999999999-4"));
    EXPECT_FALSE(folder.exists("Raccourcis_prg/TmpAppli.ini"));
    EXPECT_EQ(folder.read("ORV.cfg"), "x");
    EXPECT_EQ(folder.read("Raccourcis_prg/Appli.ini"), "A\r\n/a\r\n");
}

}  // namespace
