#pragma once
// What a copy of the notes holds, as the restore window lists it: how many
// personal notes (records of Notes.dat with a title or a text), how many
// sticky notes in use (Post-It.txt), and the files it lacks because they
// could not be read when it was taken.

#include "desk/backups/dailycopies.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tess::backups {

struct CopySummary {
    CopyId copy;
    int personalNotes = 0;
    int stickyNotes = 0;
    struct Missing {
        std::string name;    // "Post-It.txt"
        std::string reason;  // why it could not be copied
    };
    std::vector<Missing> notCopied;
};

CopySummary summarise(const std::filesystem::path& programFolder, const CopyId& copy);

// "état du début de mercredi 16/12/2026 : 3 notes personnelles, 1 Post-It";
// a file the copy lacks is named with its reason in place of its count.
std::string describe(const CopySummary& summary);

// What a copy holds, named so that the right day is picked: the day's copy
// is the state before its first change, i.e. at the beginning of that day
// ("état du début de mercredi 16/12/2026"); a further copy, the state just
// before a restore ("état de mercredi 16/12/2026 avant une restauration
// (copie 2)").
std::string copyTitle(const CopyId& copy);

}  // namespace tess::backups
