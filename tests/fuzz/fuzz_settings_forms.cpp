// The settings forms of the program folder: ORV.cfg, Moniteur.cfg,
// Praticien.cfg and Calc.ini, read from any bytes. What is read, written
// back and read again gives the same values, and writing them again the
// same bytes; a text typed by the user comes back as typed (but for the
// characters the form cannot hold); no text exceeds its bound.

#include "tests/fuzz/fuzzcheck.h"

#include "common/cp1252.h"
#include "services/settings/settingsfiles.h"

using namespace tess;
using namespace tess::settings;

namespace {

bool memes(const ShellSettings& a, const ShellSettings& b)
{
    return a.TooltipsOn == b.TooltipsOn && a.TrayAtLaunch == b.TrayAtLaunch &&
           a.StartWithWindows == b.StartWithWindows && a.SoundOn == b.SoundOn &&
           a.GradientBackground == b.GradientBackground && a.NotesActive == b.NotesActive &&
           a.PersonalPageOn == b.PersonalPageOn && a.PersonalHelpFile == b.PersonalHelpFile &&
           a.PersonalHelpPage == b.PersonalHelpPage && a.PrintMenuDropDown == b.PrintMenuDropDown;
}

bool flagValide(SettingFlag f) { return f == FlagOn || f == FlagOff; }

// A text as the files keep it: Windows-1252 within its bound.
void texteBorne(const std::string& utf8)
{
    FUZZ_CHECK(fuzz::utf8Valide(utf8));
    FUZZ_CHECK(cp1252::fromUtf8(utf8).size() <= MaxTextFieldBytes);
}

// What the form does to a typed text: a double quote becomes an
// apostrophe, a line break a space, the rest within the bound.
std::string commeEnregistre(std::string_view octets1252)
{
    std::string t(octets1252.substr(0, MaxTextFieldBytes));
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') r += '\'';
        else if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') { r += ' '; ++i; }
        else if (c == '\r' || c == '\n') r += ' ';
        else r += c;
    }
    return r;
}

void orvCfg(std::string_view octets)
{
    ShellSettings lu;
    parseOrvCfg(octets, lu);
    FUZZ_CHECK(flagValide(lu.SoundOn));
    texteBorne(lu.PersonalHelpFile);
    texteBorne(lu.PersonalHelpPage);

    const std::string ecrit = formatOrvCfg(lu);
    ShellSettings relu;
    FUZZ_CHECK(parseOrvCfg(ecrit, relu) == ReadOutcome::Complete);
    FUZZ_CHECK(formatOrvCfg(relu) == ecrit);
    // Unchanged values write the same file again.
    ShellSettings encore = relu;
    FUZZ_CHECK(parseOrvCfg(formatOrvCfg(encore), encore) == ReadOutcome::Complete && memes(encore, relu));
    for (const SettingFlag f : {relu.TooltipsOn, relu.TrayAtLaunch, relu.StartWithWindows, relu.SoundOn,
                                relu.GradientBackground, relu.NotesActive, relu.PersonalPageOn,
                                relu.PrintMenuDropDown})
        FUZZ_CHECK(flagValide(f));
}

void moniteurCfg(std::string_view octets)
{
    if (const auto valeur = parseMoniteurCfg(octets))
        FUZZ_CHECK(parseMoniteurCfg(formatMoniteurCfg(*valeur)) == valeur);
}

void praticien(std::string_view octets)
{
    PractitionerIdentity lu;
    parsePractitionerCfg(octets, lu);
    texteBorne(lu.name);
    texteBorne(lu.commune);
    const std::string ecrit = formatPractitionerCfg(lu);
    PractitionerIdentity relu;
    FUZZ_CHECK(parsePractitionerCfg(ecrit, relu) == ReadOutcome::Complete);
    FUZZ_CHECK(formatPractitionerCfg(relu) == ecrit);
}

// A name and a commune typed by the user: any text, markup and field
// separators included, comes back as one value each.
void praticienTape(fuzz::Octets& entree)
{
    const std::string_view nom = entree.jusqua('\0');
    const std::string_view commune = entree.jusqua('\0');
    const PractitionerIdentity tape{cp1252::toUtf8(nom), cp1252::toUtf8(commune)};
    PractitionerIdentity relu;
    FUZZ_CHECK(parsePractitionerCfg(formatPractitionerCfg(tape), relu) == ReadOutcome::Complete);
    FUZZ_CHECK(relu.name == cp1252::toUtf8(commeEnregistre(nom)));
    FUZZ_CHECK(relu.commune == cp1252::toUtf8(commeEnregistre(commune)));
}

void calcIni(std::string_view octets)
{
    const auto chemin = parseCalcIni(octets);
    if (!chemin) return;
    texteBorne(*chemin);
    FUZZ_CHECK(!chemin->empty());
    const auto relu = parseCalcIni(formatCalcIni(*chemin));
    FUZZ_CHECK(relu.has_value());
    FUZZ_CHECK(formatCalcIni(*relu) == formatCalcIni(*chemin));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    orvCfg(octets);
    moniteurCfg(octets);
    praticien(octets);
    calcIni(octets);
    fuzz::Octets entree(data, size);
    praticienTape(entree);
    return 0;
}
