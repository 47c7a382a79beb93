/*
 * Tests the conversions between settings values and the exact bytes of their files: ORV.cfg,
 * Moniteur.cfg, Praticien.cfg, score.ini and Calc.ini. The functions work on strings in memory, so
 * no file is touched. The writing side is compared byte by byte, in Windows-1252 with CR LF. The
 * reading side is more tolerant: a value that cannot be read keeps its default and the rest is
 * still taken, with the outcome Complete or Partial telling the caller which happened.
 */
#include "services/settings/settingsfiles.h"

#include <gtest/gtest.h>

namespace {

using namespace tess;
using namespace tess::settings;

// Ten values: seven flags, two quoted texts and a last flag. The first flag, for tooltips, is the
// one that is on by default.
const std::string DefaultOrvCfg =
    "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n";

TEST(OrvCfg, DefaultsWriteTheDocumentedLine)
{
    EXPECT_EQ(formatOrvCfg(ShellSettings{}), DefaultOrvCfg);
}

// Tooltips are turned off and other flags on, so a field that is not written from its own value
// shows up as a difference from the default line. The literal is split after \xE9 because the
// following d would be read as part of the escape.
TEST(OrvCfg, EveryFieldLandsInItsPlaceInWindows1252)
{
    ShellSettings s;
    s.TooltipsOn = FlagOff;
    s.TrayAtLaunch = FlagOn;
    s.SoundOn = FlagOn;
    s.NotesActive = FlagOn;
    s.PersonalPageOn = FlagOn;
    s.PersonalHelpFile = "/home/médecin/Pédiatrie.hlp";
    s.PersonalHelpPage = "24";
    s.PrintMenuDropDown = FlagOn;
    EXPECT_EQ(formatOrvCfg(s),
              "#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#TRUE#,"
              "\"/home/m\xE9" "decin/P\xE9" "diatrie.hlp\",\"24\",#TRUE#\r\n");
}

TEST(OrvCfg, ReadsBackWhatItWrote)
{
    ShellSettings written;
    written.StartWithWindows = FlagOn;
    written.GradientBackground = FlagOn;
    // The letter œ exists in Windows-1252 but not in Latin-1, so a conversion through Latin-1
    // would lose it.
    written.PersonalHelpFile = "C:\\Aides\\Cœur.hlp";
    written.PersonalHelpPage = "3";
    ShellSettings read;
    EXPECT_EQ(parseOrvCfg(formatOrvCfg(written), read), ReadOutcome::Complete);
    // Comparing the two written lines compares the ten fields at once.
    EXPECT_EQ(formatOrvCfg(read), formatOrvCfg(written));
    EXPECT_EQ(read.PersonalHelpFile, "C:\\Aides\\Cœur.hlp");
}

struct OrvCase {
    const char* name;
    std::string bytes;
    ReadOutcome outcome;
    std::string rewritten;  // the file written back from what was read
};

std::ostream& operator<<(std::ostream& out, const OrvCase& c) { return out << c.name; }

class OrvCfgRead : public testing::TestWithParam<OrvCase> {};

// The parser fills an object that already holds the defaults. Writing it back shows which values
// were taken and which were left.
TEST_P(OrvCfgRead, KeepsDefaultsForWhatCannotBeRead)
{
    ShellSettings s;
    EXPECT_EQ(parseOrvCfg(GetParam().bytes, s), GetParam().outcome);
    EXPECT_EQ(formatOrvCfg(s), GetParam().rewritten);
    // Text such as 1 must be stored as one of the two flag values and not as the number read,
    // since other code compares with them.
    EXPECT_TRUE(s.SoundOn == FlagOn || s.SoundOn == FlagOff);
}

// A bad second value does not stop the reading: the third is still taken as #TRUE#. As flags, 0 is
// off while -1 and 1 are on. A line end separates values as a comma does, so two values on one
// line and eight on the next are complete. Values after the tenth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, OrvCfgRead,
    testing::Values(
        OrvCase{"default_file", DefaultOrvCfg, ReadOutcome::Complete, DefaultOrvCfg},
        OrvCase{"empty_file", "", ReadOutcome::Partial, DefaultOrvCfg},
        OrvCase{"three_values_only", "#FALSE#,#TRUE#,#TRUE#\r\n", ReadOutcome::Partial,
                "#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n"},
        OrvCase{"wrong_form_in_second_value", "#TRUE#,oui,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n",
                ReadOutcome::Partial,
                "#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n"},
        OrvCase{"numbers_as_flags", "0,-1,0,-1,0,0,0,\"\",\"0\",-1\r\n", ReadOutcome::Complete,
                "#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#TRUE#\r\n"},
        OrvCase{"sound_read_as_one_is_on", "#TRUE#,#FALSE#,#FALSE#,1,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n",
                ReadOutcome::Complete,
                "#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n"},
        OrvCase{"unquoted_texts_accepted", "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,aide.hlp,2,#FALSE#",
                ReadOutcome::Complete,
                "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,\"aide.hlp\",\"2\",#FALSE#\r\n"},
        OrvCase{"lf_line_end_and_extra_values", DefaultOrvCfg.substr(0, DefaultOrvCfg.size() - 2) + ",#TRUE#,7\n",
                ReadOutcome::Complete, DefaultOrvCfg},
        OrvCase{"utf8_bom_does_not_cost_the_first_value",
                "\xEF\xBB\xBF#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n",
                ReadOutcome::Complete,
                "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n"},
        OrvCase{"values_split_over_lines", "#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n",
                ReadOutcome::Complete,
                "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoniteurCase {
    const char* name;
    std::string bytes;
    std::optional<std::uint8_t> value;
};

std::ostream& operator<<(std::ostream& out, const MoniteurCase& c) { return out << c.name; }

class MoniteurCfgRead : public testing::TestWithParam<MoniteurCase> {};

TEST_P(MoniteurCfgRead, ReadsAByteOrNothing)
{
    EXPECT_EQ(parseMoniteurCfg(GetParam().bytes), GetParam().value);
}

// Values outside 0 to 255 give nothing instead of wrapping round: 256 must not become 0, nor -1
// become 255.
INSTANTIATE_TEST_SUITE_P(
    Table, MoniteurCfgRead,
    testing::Values(MoniteurCase{"zero_scales", "0\r\n", 0}, MoniteurCase{"one_keeps_size", "1\r\n", 1},
                    MoniteurCase{"other_byte_kept", "2\r\n", 2}, MoniteurCase{"largest_byte", "255", 255},
                    MoniteurCase{"too_large", "256\r\n", std::nullopt},
                    MoniteurCase{"negative", "-1\r\n", std::nullopt},
                    MoniteurCase{"not_a_number", "grand\r\n", std::nullopt},
                    MoniteurCase{"decimal", "0,5\r\n", 0},  // the comma ends the first value
                    MoniteurCase{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoniteurCfg, WritesTheNumberAlone)
{
    EXPECT_EQ(formatMoniteurCfg(0), "0\r\n");
    EXPECT_EQ(formatMoniteurCfg(1), "1\r\n");
}

TEST(PractitionerCfg, WritesTwoQuotedTextsInWindows1252AndReadsThemBack)
{
    const PractitionerIdentity identity{"Hélène Lefèvre", "Saint-Étienne"};
    const std::string bytes = formatPractitionerCfg(identity);
    EXPECT_EQ(bytes, "\"H\xE9l\xE8ne Lef\xE8vre\",\"Saint-\xC9tienne\"\r\n");
    PractitionerIdentity read;
    EXPECT_EQ(parsePractitionerCfg(bytes, read), ReadOutcome::Complete);
    EXPECT_EQ(read, identity);
}

// Pasted with a line break, the name must not push the commune out.
TEST(PractitionerCfg, ALineBreakInATextIsStoredAsASpace)
{
    // The CR LF pair becomes one space, not two. Left as it was, it would end the first value, and
    // Nancy would be read as the commune.
    PractitionerIdentity read;
    EXPECT_EQ(parsePractitionerCfg(formatPractitionerCfg({"Martin\r\nNancy", "Toul"}), read),
              ReadOutcome::Complete);
    EXPECT_EQ(read, (PractitionerIdentity{"Martin Nancy", "Toul"}));
}

TEST(PractitionerCfg, AByteOrderMarkIsNotPartOfTheName)
{
    PractitionerIdentity read;
    parsePractitionerCfg("\xEF\xBB\xBF\"Martin\",\"Toul\"\r\n", read);
    EXPECT_EQ(read, (PractitionerIdentity{"Martin", "Toul"}));
}

// The bound applies on both sides. The reader drops the bytes beyond it but goes on to the closing
// quote, so the commune is still found.
TEST(PractitionerCfg, ATextKeepsAtMostTheFieldBound)
{
    const std::string huge(MaxTextFieldBytes * 3, 'e');
    PractitionerIdentity read;
    EXPECT_EQ(parsePractitionerCfg("\"" + huge + "\",\"Toul\"\r\n", read), ReadOutcome::Complete);
    EXPECT_EQ(read.name, huge.substr(0, MaxTextFieldBytes));
    EXPECT_EQ(read.commune, "Toul");
    // The 11 extra bytes are four quotes, one comma, the four letters of Toul and the CR LF.
    EXPECT_EQ(formatPractitionerCfg({huge, "Toul"}).size(), MaxTextFieldBytes + 11);
}

// The name that was read is kept although the outcome is Partial; the commune keeps its empty
// default.
TEST(PractitionerCfg, NameWithoutCommuneIsPartial)
{
    PractitionerIdentity read;
    EXPECT_EQ(parsePractitionerCfg("\"Martin\"\r\n", read), ReadOutcome::Partial);
    EXPECT_EQ(read, (PractitionerIdentity{"Martin", ""}));
}

TEST(ScoreIni, HoldsTheTabNumberAlone)
{
    EXPECT_EQ(formatScoreIni(1), "1\r\n");
    EXPECT_EQ(formatScoreIni(4), "4\r\n");
}

TEST(CalcIni, HoldsTheQuotedPath)
{
    EXPECT_EQ(formatCalcIni("c:\\windows\\calc.exe"), "\"c:\\windows\\calc.exe\"\r\n");
    EXPECT_EQ(parseCalcIni("\"/usr/bin/galculator\"\r\n"), "/usr/bin/galculator");
    EXPECT_EQ(parseCalcIni(""), std::nullopt);
    // An empty quoted path counts as no path at all, so callers have one case to handle and not
    // two.
    EXPECT_EQ(parseCalcIni("\"\"\r\n"), std::nullopt);
}

}  // namespace
