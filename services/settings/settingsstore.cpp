#include "services/settings/settingsstore.h"

#include "services/settings/saintcalendar.h"

namespace tess::settings {

namespace {

void resetTenFields(ShellSettings& s)
{
    const ShellSettings defaults;
    s.TooltipsOn = defaults.TooltipsOn;
    s.TrayAtLaunch = defaults.TrayAtLaunch;
    s.StartWithWindows = defaults.StartWithWindows;
    s.SoundOn = defaults.SoundOn;
    s.GradientBackground = defaults.GradientBackground;
    s.NotesActive = defaults.NotesActive;
    s.PersonalPageOn = defaults.PersonalPageOn;
    s.PersonalHelpFile = defaults.PersonalHelpFile;
    s.PersonalHelpPage = defaults.PersonalHelpPage;
    s.PrintMenuDropDown = defaults.PrintMenuDropDown;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path programFolder)
    : m_folder(std::move(programFolder))
{
}

void SettingsStore::deleteDocumentsExe() const
{
    const auto path = pathOf(DocumentsExeName);
    if (files::fileExists(path)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

std::uint8_t SettingsStore::loadReducedSize() const
{
    const auto bytes = files::readFile(pathOf(MoniteurCfgName));
    if (!bytes)
        return 1;
    return parseMoniteurCfg(*bytes).value_or(1);
}

files::WriteResult SettingsStore::saveReducedSize(std::uint8_t reducedSize) const
{
    return files::writeFileAtomically(pathOf(MoniteurCfgName), formatMoniteurCfg(reducedSize));
}

std::optional<ReadOutcome> SettingsStore::loadShellSettings(ShellSettings& settings) const
{
    resetTenFields(settings);
    const auto bytes = files::readFile(pathOf(OrvCfgName));
    if (!bytes)
        return std::nullopt;
    return parseOrvCfg(*bytes, settings);
}

files::WriteResult SettingsStore::saveShellSettings(const ShellSettings& settings) const
{
    return files::writeFileAtomically(pathOf(OrvCfgName), formatOrvCfg(settings));
}

PractitionerIdentity SettingsStore::loadPractitioner() const
{
    PractitionerIdentity identity;
    if (const auto bytes = files::readFile(pathOf(PractitionerCfgName)))
        parsePractitionerCfg(*bytes, identity);
    return identity;
}

files::WriteResult SettingsStore::savePractitioner(const PractitionerIdentity& identity) const
{
    return files::writeFileAtomically(pathOf(PractitionerCfgName), formatPractitionerCfg(identity));
}

std::optional<std::string> SettingsStore::saintOfTheDay(unsigned day, unsigned month) const
{
    return settings::saintOfTheDay(pathOf(SaintsFileName), day, month);
}

files::WriteResult SettingsStore::writeScoreTab(int tab) const
{
    return files::writeFileAtomically(pathOf(ScoreIniName), formatScoreIni(tab));
}

std::optional<std::string> SettingsStore::loadCalculatorPath() const
{
    const auto bytes = files::readFile(pathOf(CalcIniName));
    return bytes ? parseCalcIni(*bytes) : std::nullopt;
}

files::WriteResult SettingsStore::saveCalculatorPath(const std::string& path) const
{
    return files::writeFileAtomically(pathOf(CalcIniName), formatCalcIni(path));
}

}  // namespace tess::settings
