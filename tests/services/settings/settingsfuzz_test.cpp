// Every reader of the settings files faces random, truncated and oversized
// content: none may crash, and each keeps its defaults for what it cannot read.

#include "services/settings/launchentries.h"
#include "services/settings/saintcalendar.h"
#include "services/settings/settingsfiles.h"
#include "services/settings/settingsstore.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace tess;
using namespace tess::settings;

// Gives a string of 0 to maxLength bytes, the upper bound included.
std::string randomBytes(std::mt19937& random, std::size_t maxLength)
{
    // About half of the bytes come from this set of quotes, commas, line ends, digits and letters
    // of the flag words. Purely random bytes would seldom get past the first test of a parser.
    static const std::string biased = "\",#\r\n TRUEFALS0123456789-+\xE9\x80\x81";
    std::string bytes(random() % (maxLength + 1), '\0');
    for (char& c : bytes)
        c = (random() % 2) ? biased[random() % biased.size()] : static_cast<char>(random() % 256);
    return bytes;
}

// The readers without a check must simply return. After parseOrvCfg, each of the eight flags must
// hold one of the two allowed values, whatever the bytes were.
void checkEveryReader(const std::string& bytes)
{
    ShellSettings s;
    parseOrvCfg(bytes, s);
    EXPECT_TRUE(s.SoundOn == FlagOn || s.SoundOn == FlagOff);
    for (SettingFlag f : {s.TooltipsOn, s.TrayAtLaunch, s.StartWithWindows, s.GradientBackground,
                          s.NotesActive, s.PersonalPageOn, s.PrintMenuDropDown})
        EXPECT_TRUE(f == FlagOn || f == FlagOff);
    (void)parseMoniteurCfg(bytes);
    PractitionerIdentity identity;
    parsePractitionerCfg(bytes, identity);
    (void)parseCalcIni(bytes);
    (void)parseAppliIni(bytes);
    (void)findSaint(bytes, "2902");
}

TEST(SettingsFuzz, RandomContentNeverBreaksAReader)
{
    // The fixed seed gives the same 3000 strings on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round)
        checkEveryReader(randomBytes(random, 300));
}

TEST(SettingsFuzz, EveryTruncationOfAValidFileIsRead)
{
    ShellSettings full;
    full.PersonalHelpFile = "/home/médecin/aide.hlp";
    const std::string orv = formatOrvCfg(full);
    for (std::size_t length = 0; length <= orv.size(); ++length) {
        ShellSettings s;
        const auto outcome = parseOrvCfg(orv.substr(0, length), s);
        checkEveryReader(orv.substr(0, length));
        // The line ends with a comma, #FALSE# and CR LF, which is 10 bytes. A shorter cut has lost
        // the comma and the whole last value, so it must be Partial; for longer cuts the outcome
        // is not checked.
        if (length < orv.size() - 10) {
            EXPECT_EQ(outcome, ReadOutcome::Partial) << length;
        }
    }
}

TEST(SettingsFuzz, OversizedFilesAreReadUpToTheLimitWithoutHarm)
{
    TempFolder folder;
    // Six megabytes with no comma and no line end before the last two bytes: a single value that
    // is not a flag.
    const std::string huge = std::string(6 * 1024 * 1024, '#') + "\r\n";
    for (const char* name : {"ORV.cfg", "Moniteur.cfg", "Praticien.cfg", "Saints.txt", "Calc.ini"})
        folder.write(name, huge);
    folder.write("Raccourcis_prg/Appli.ini", huge);
    SettingsStore store(folder.path());
    ShellSettings s;
    EXPECT_EQ(store.loadShellSettings(s), ReadOutcome::Partial);
    EXPECT_EQ(formatOrvCfg(s), formatOrvCfg(ShellSettings{}));
    // 1 is the value used when Moniteur.cfg gives no number.
    EXPECT_EQ(store.loadReducedSize(), 1);
    EXPECT_EQ(store.saintOfTheDay(1, 1), std::nullopt);
    // The content is one long line, which makes one caption without a target.
    EXPECT_EQ(LaunchEntryFile(folder.path()).load().size(), 1u);
}

}  // namespace
