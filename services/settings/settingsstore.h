#pragma once
// The settings files of the program folder: where each one lives and how it
// is loaded and saved. Loading keeps the defaults for whatever is missing or
// unreadable; saving rewrites the whole file atomically and reports failure
// to the caller, who tells the user.

#include "common/atomicfile.h"
#include "services/settings/settingsfiles.h"
#include "services/settings/shellsettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tess::settings {

inline constexpr const char* OrvCfgName = "ORV.cfg";
inline constexpr const char* MoniteurCfgName = "Moniteur.cfg";
inline constexpr const char* PractitionerCfgName = "Praticien.cfg";
inline constexpr const char* SaintsFileName = "Saints.txt";
inline constexpr const char* CalcIniName = "Calc.ini";
inline constexpr const char* ScoreIniName = "score.ini";
inline constexpr const char* DocumentsExeName = "Documents.exe";

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path programFolder);

    const std::filesystem::path& programFolder() const { return m_folder; }
    std::filesystem::path pathOf(const char* fileName) const { return m_folder / fileName; }

    // Start-up clean-up: Documents.exe is never read, only deleted.
    void deleteDocumentsExe() const;

    // Start-up clean-up: the temporary files of rewrites that were killed
    // (program folder and Raccourcis_prg, TmpAppli.ini included).
    void removeStaleTemporaries() const;

    // The settings files that exist but cannot be read (no permission, a
    // pipe or a device; a folder in the way is not counted), by name
    // relative to the program folder. Their values
    // are not loaded, and the saves below refuse to replace them, so that
    // the user's settings are not overwritten by defaults.
    std::vector<std::string> unreadableFiles() const;

    // Moniteur.cfg; 1 when the file is missing or holds no byte value.
    std::uint8_t loadReducedSize() const;
    files::WriteResult saveReducedSize(std::uint8_t reducedSize) const;

    // ORV.cfg: `settings` gets the defaults of its ten fields, then the
    // values of the file if it exists. Nothing when there is no file.
    std::optional<ReadOutcome> loadShellSettings(ShellSettings& settings) const;
    files::WriteResult saveShellSettings(const ShellSettings& settings) const;

    // Praticien.cfg: both texts empty when nothing is stored.
    PractitionerIdentity loadPractitioner() const;
    files::WriteResult savePractitioner(const PractitionerIdentity& identity) const;

    // Saints.txt: the saint of the given day, or nothing.
    std::optional<std::string> saintOfTheDay(unsigned day, unsigned month) const;

    // score.ini: the tab the risk-score program opens on (1 to 5).
    files::WriteResult writeScoreTab(int tab) const;

    // Calc.ini: the calculator's full path.
    std::optional<std::string> loadCalculatorPath() const;
    files::WriteResult saveCalculatorPath(const std::string& path) const;

private:
    std::optional<std::string> read(const char* fileName) const;
    files::WriteResult replace(const char* fileName, const std::string& bytes) const;

    std::filesystem::path m_folder;
};

}  // namespace tess::settings
