#include "services/settings/settingsstore.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace tess;
using namespace tess::settings;

TEST(SettingsStore, WithoutFilesEverythingKeepsItsDefaults)
{
    TempFolder folder;
    SettingsStore store(folder.path());
    ShellSettings s;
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
        ASSERT_TRUE(store.saveReducedSize(0));
        ASSERT_TRUE(store.savePractitioner({"Martin", "Lyon"}));
        ASSERT_TRUE(store.saveCalculatorPath("/usr/bin/gnome-calculator"));
        ASSERT_TRUE(store.writeScoreTab(3));
    }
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
    std::filesystem::create_directory(folder / "Moniteur.cfg");  // in the way of the rename
    SettingsStore store(folder.path());
    const auto result = store.saveReducedSize(0);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(store.loadReducedSize(), 1);
}

}  // namespace
