#pragma once
// The Launch menu's entries, kept in Raccourcis_prg/Appli.ini in the Line
// form: the caption on one line, the target path on the next.

#include "common/atomicfile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tess::settings {

struct LaunchEntry {
    std::string caption;  // UTF-8
    std::string target;   // full path of a program or page; may be empty
    bool operator==(const LaunchEntry&) const = default;
};

// Odd lines start entries, even lines give their targets; an odd number of
// lines leaves the last entry without a target.
std::vector<LaunchEntry> parseAppliIni(std::string_view bytes);

class LaunchEntryFile {
public:
    explicit LaunchEntryFile(std::filesystem::path programFolder);

    std::filesystem::path folder() const;  // <program folder>/Raccourcis_prg
    std::filesystem::path path() const;    // .../Appli.ini

    // The entries in file order; none when the file is missing.
    std::vector<LaunchEntry> load() const;

    // Appends the entry's two lines, creating the folder and file if needed.
    files::WriteResult append(const LaunchEntry& entry) const;

    // Removes the first entry whose caption line and target line match,
    // through the scratch file TmpAppli.ini renamed over Appli.ini.
    files::WriteResult remove(const LaunchEntry& entry) const;

private:
    std::filesystem::path m_programFolder;
};

}  // namespace tess::settings
