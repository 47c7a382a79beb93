/*
 * Joins the pure parse and format functions of the settings files to the disk. Settings loads go
 * through read(), which gives nothing on failure, and the loader then falls back to a default or
 * passes the nothing on. Saves build the full content in memory and go through replace(), which
 * refuses to overwrite an existing file it cannot read. The folder path is the only state, so
 * nothing is cached between calls.
 */
#include "services/settings/settingsstore.h"

#include "services/settings/launchentries.h"
#include "services/settings/saintcalendar.h"

namespace tess::settings {

namespace {

// Field by field on purpose: ReducedSize and the practitioner's texts come from other files and
// must survive a reload of ORV.cfg. A field added to that file needs its line here too, or a
// reload could keep its old value.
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
        // The error_code overload does not throw on a refused deletion, so start-up goes on and
        // the file simply stays.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

void SettingsStore::removeStaleTemporaries() const
{
    const LaunchEntryFile launchEntries(m_folder);
    files::removeStaleTemporaries(m_folder);
    files::removeStaleTemporaries(launchEntries.folder());
    std::error_code ignored;
    std::filesystem::remove(launchEntries.folder() / LaunchEntryFile::ScratchName, ignored);
}

std::vector<std::string> SettingsStore::unreadableFiles() const
{
    // A folder in the way holds no settings and cannot be replaced anyway:
    // the save that meets it says so.
    const auto holdsUnreadSettings = [](const std::filesystem::path& path) {
        // On an error is_directory gives false, so a path whose type cannot be found out is still
        // reported.
        std::error_code ignored;
        return files::existsButUnreadable(path) && !std::filesystem::is_directory(path, ignored);
    };
    std::vector<std::string> unreadable;
    for (const char* name : {OrvCfgName, MoniteurCfgName, PractitionerCfgName, CalcIniName}) {
        if (holdsUnreadSettings(pathOf(name)))
            unreadable.emplace_back(name);
    }
    const LaunchEntryFile launchEntries(m_folder);
    if (holdsUnreadSettings(launchEntries.path()))
        unreadable.push_back(launchEntries.path().lexically_relative(m_folder).string());
    return unreadable;
}

std::optional<std::string> SettingsStore::read(const char* fileName) const
{
    // A longer file is read as far as the bound: its values are rewritten
    // from memory, never from these bytes.
    auto result = files::readWholeFile(pathOf(fileName), SettingsReadLimit);
    if (result.status == files::ReadStatus::Read || result.status == files::ReadStatus::TooLarge)
        return std::move(result.bytes);
    // Missing and unreadable files look the same to the loaders; unreadableFiles() tells them
    // apart.
    return std::nullopt;
}

files::WriteResult SettingsStore::replace(const char* fileName, const std::string& bytes) const
{
    const auto path = pathOf(fileName);
    // Tested at each save on the file as it is then, not on what an earlier load found.
    if (files::existsButUnreadable(path))
        return files::WriteResult{false, "le fichier existe mais n'a pas pu être lu : il n'est pas "
                                         "remplacé, pour ne pas perdre les réglages qu'il contient"};
    return files::writeFileAtomically(path, bytes);
}

std::uint8_t SettingsStore::loadReducedSize() const
{
    const auto bytes = read(MoniteurCfgName);
    if (!bytes)
        return 1;
    // A stored 0 is returned as 0: the fallback to 1 depends on whether a number was found, not on
    // its value.
    return parseMoniteurCfg(*bytes).value_or(1);
}

files::WriteResult SettingsStore::saveReducedSize(std::uint8_t reducedSize) const
{
    return replace(MoniteurCfgName, formatMoniteurCfg(reducedSize));
}

std::optional<ReadOutcome> SettingsStore::loadShellSettings(ShellSettings& settings) const
{
    // Must come before the parse, which leaves unread fields as they were. It also means the
    // defaults are in place when nothing is returned.
    resetTenFields(settings);
    const auto bytes = read(OrvCfgName);
    if (!bytes)
        return std::nullopt;
    return parseOrvCfg(*bytes, settings);
}

files::WriteResult SettingsStore::saveShellSettings(const ShellSettings& settings) const
{
    return replace(OrvCfgName, formatOrvCfg(settings));
}

PractitionerIdentity SettingsStore::loadPractitioner() const
{
    PractitionerIdentity identity;
    if (const auto bytes = read(PractitionerCfgName))
        parsePractitionerCfg(*bytes, identity);
    return identity;
}

files::WriteResult SettingsStore::savePractitioner(const PractitionerIdentity& identity) const
{
    return replace(PractitionerCfgName, formatPractitionerCfg(identity));
}

std::optional<std::string> SettingsStore::saintOfTheDay(unsigned day, unsigned month) const
{
    // The qualifier is needed: the member of the same name hides the namespace function.
    return settings::saintOfTheDay(pathOf(SaintsFileName), day, month);
}

files::WriteResult SettingsStore::writeScoreTab(int tab) const
{
    return replace(ScoreIniName, formatScoreIni(tab));
}

std::optional<std::string> SettingsStore::loadCalculatorPath() const
{
    const auto bytes = read(CalcIniName);
    return bytes ? parseCalcIni(*bytes) : std::nullopt;
}

files::WriteResult SettingsStore::saveCalculatorPath(const std::string& path) const
{
    return replace(CalcIniName, formatCalcIni(path));
}

}  // namespace tess::settings
