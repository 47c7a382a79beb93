#pragma once
// Dated copies of the notes files (Notes.dat, Post-It.txt, Post-It.cfg) in
// the folder Sauvegardes/ of the program folder, one folder per copy:
//
//   Sauvegardes/2026-12-16/Notes.dat     the files as they stood before the
//   Sauvegardes/2026-12-16/Post-It.txt   first change of 16 December 2026
//   Sauvegardes/2026-12-16.2/...         a further copy of that day, taken
//                                        before a restore, so that the
//                                        restore can be undone
//
// Names sort by date. A copy holds the files that existed when it was
// taken; a file absent from it did not exist then, unless a note beside
// says it was there but could not be read (Post-It.txt.non-copie, holding
// the reason): the others are copied all the same, and a restore of that
// day leaves that file as it is. A copy appears whole or
// not at all: it is written in a hidden folder, then renamed. Only the
// copies of the 30 most recent days are kept. The files of the program
// folder keep their forms: the older program never sees this folder.

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess::backups {

inline constexpr char FolderName[] = "Sauvegardes";
inline constexpr std::array<std::string_view, 3> CopiedFiles{"Notes.dat", "Post-It.txt", "Post-It.cfg"};
inline constexpr std::size_t DaysKept = 30;

struct CopyId {
    std::chrono::year_month_day day;
    unsigned number = 1;  // 1: before the day's first change; 2, 3...: before a restore that day

    std::string folderName() const;  // "2026-12-16", "2026-12-16.2"
    auto operator<=>(const CopyId&) const = default;
};

// The note beside a copy's files saying that file `name` was there but
// could not be copied: "Post-It.txt.non-copie".
inline constexpr std::string_view NotCopiedSuffix = ".non-copie";
std::string notCopiedName(std::string_view name);

// The copy a folder name stands for; nothing for any other name.
std::optional<CopyId> parseCopyName(std::string_view name);

std::filesystem::path copiesFolder(const std::filesystem::path& programFolder);
std::filesystem::path copyFolder(const std::filesystem::path& programFolder, const CopyId& copy);

// Every copy of the program folder, newest first.
std::vector<CopyId> listCopies(const std::filesystem::path& programFolder);

// Why file `name` (one of CopiedFiles) is not in `copy` although it was
// there when the copy was taken; nothing when it is in the copy or did not
// exist then.
std::optional<std::string> notCopiedReason(const std::filesystem::path& programFolder, const CopyId& copy,
                                           std::string_view name);

struct Result {
    bool ok = true;
    std::string error;  // the system's reason when !ok
    explicit operator bool() const { return ok; }
};

// Called before a notes file changes: when `today` has no copy yet, the
// three files as they stand become its copy (those that can be read whole;
// the others are named as not copied), and the copies of days beyond
// the 30 most recent are removed. Nothing else of the program folder is
// ever touched.
Result takeDailyCopy(const std::filesystem::path& programFolder, std::chrono::year_month_day today);

struct RestoreResult {
    enum class Status {
        Restored,
        NotesOpen,  // a window holds Notes.dat: nothing was changed
        NotSaved,   // today's files could not be copied first: nothing was changed
        Failed,     // stopped part-way: `savedAs` gives the files back
    };
    Status status = Status::Restored;
    std::string error;
    CopyId savedAs;  // where the files of before the restore were copied
    std::vector<std::string> leftAsIs;  // files the copy could not hold: not changed
};

// Gives the program folder the files of `copy`, after copying the files as
// they stand to a new copy of `today` (so that the restore can be undone).
// Refused while a notes window holds Notes.dat (its lock, Notes.lck).
RestoreResult restoreCopy(const std::filesystem::path& programFolder, const CopyId& copy,
                          std::chrono::year_month_day today);

}  // namespace tess::backups
