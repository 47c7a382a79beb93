#pragma once
// What a copy of the notes holds, as the restore window lists it: how many
// personal notes (records of Notes.dat with a title or a text) and how many
// sticky notes in use (Post-It.txt).

#include "desk/backups/dailycopies.h"

#include <filesystem>
#include <string>

namespace tess::backups {

struct CopySummary {
    CopyId copy;
    int personalNotes = 0;
    int stickyNotes = 0;
};

CopySummary summarise(const std::filesystem::path& programFolder, const CopyId& copy);

// "mercredi 16/12/2026 : 3 notes personnelles, 1 Post-It"; a further copy
// of a day says it was taken before a restore.
std::string describe(const CopySummary& summary);

// "mercredi 16/12/2026", "mercredi 16/12/2026 (copie 2)".
std::string copyTitle(const CopyId& copy);

}  // namespace tess::backups
