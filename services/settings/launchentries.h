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
// lines leaves the last entry without a target. Captions and targets are
// stored on one line each: a line break typed or pasted in them is stored as
// a space.
std::vector<LaunchEntry> parseAppliIni(std::string_view bytes);

class LaunchEntryFile {
public:
    explicit LaunchEntryFile(std::filesystem::path programFolder);

    // The scratch file of a removal; it does not exist otherwise.
    static constexpr const char* ScratchName = "TmpAppli.ini";

    std::filesystem::path folder() const;  // <program folder>/Raccourcis_prg
    std::filesystem::path path() const;    // .../Appli.ini

    // The entries in file order; none when the file is missing or cannot be
    // read. A file beyond the read limit gives the entries of its beginning.
    std::vector<LaunchEntry> load() const;

    // Adds the entry's two lines at the end, creating the folder and file if
    // needed. A byte-order mark at the start of the file (some editors write
    // one) keeps its place, here as in remove(). The file is rewritten whole and atomically, so a full disk
    // leaves the old file, never torn lines. A file with an odd number of
    // lines first gets the empty target of its last entry, so that the new
    // caption is not taken for that target. Refused, file untouched, when
    // the file cannot be read whole.
    files::WriteResult append(const LaunchEntry& entry) const;

    // Removes the first entry whose caption line and target line match,
    // through the scratch file TmpAppli.ini renamed over Appli.ini. Refused,
    // file untouched, when the file cannot be read whole (missing,
    // unreadable, beyond the read limit), and when no entry matches, with
    // the error NotFoundError (the file was changed elsewhere).
    files::WriteResult remove(const LaunchEntry& entry) const;
    static constexpr std::string_view NotFoundError = "cette entrée n'est plus dans Appli.ini";

private:
    std::filesystem::path m_programFolder;
};

}  // namespace tess::settings
