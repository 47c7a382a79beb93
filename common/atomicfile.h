#pragma once
// Whole-file reads and atomic rewrites for the files of the program folder.
// A rewrite never leaves a half-written file behind: the new content goes
// to a temporary file in the same folder, is flushed to disk, then renamed
// over the old file in one step.
//
// A file reached through a symbolic link (a shared or synchronised folder)
// is rewritten where the chain of links ends: the temporary file goes beside
// that file and is renamed there, so the link stays and the linked copy gets
// every change. Where that folder cannot be written the rewrite fails with
// both files whole. A dangling link gets the file it names created, when its
// folder exists and can be written. A device, a pipe or a socket, at the
// path or at the end of its links, is refused, never replaced.
//
// The replaced file keeps its mode exactly, whatever the umask, and its
// group where the process may give it.
//
// Reads never block: only regular files are read, so a named pipe or a
// device put in place of a settings file cannot hang the program.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess::files {

// Largest file the generic readers accept (Appli.ini, the notes...); the
// settings readers use smaller bounds of their own.
inline constexpr std::size_t DefaultReadLimit = 4 * 1024 * 1024;

// True when `path` names a regular file whose length can be read.
bool fileExists(const std::filesystem::path& path);

// The file's bytes, at most `limit` of them; nothing when it cannot be read
// (missing, no permission, not a regular file). A longer file gives its
// first `limit` bytes: use readWholeFile before rewriting from what was read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = DefaultReadLimit);

enum class ReadStatus {
    Read,        // the whole file is in `bytes`
    Missing,     // nothing at that path
    Unreadable,  // something is there but cannot be read: never replace it
    TooLarge,    // longer than the limit: `bytes` holds only its beginning
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // French reason when Unreadable or TooLarge
    bool whole() const { return status == ReadStatus::Read; }
};

// Reads the file and says whether all of it was read. A writer that
// rewrites a file from its old content must have it whole.
ReadResult readWholeFile(const std::filesystem::path& path, std::size_t limit = DefaultReadLimit);

// True when something exists at `path` that is not a regular file this
// process can read: a settings file in that state is not replaced by
// defaults, since the user's values may still be inside.
bool existsButUnreadable(const std::filesystem::path& path);

struct WriteResult {
    bool ok = false;
    std::string error;  // French reason when !ok, for the user's message
    explicit operator bool() const { return ok; }
};

// Replaces the file's content by `bytes` atomically (temporary file in the
// same folder, flushed, renamed). On failure the old file is left as it was
// and no temporary file is left behind.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// For the rewrites whose scratch file has a name of its own (phone.tmp,
// TmpAppli.ini): `bytes` are written whole to `scratchName` beside the
// file, flushed, then that scratch file is renamed over the file. A crash
// leaves either the old file or the new one, and at most the scratch file.
WriteResult replaceThroughScratch(const std::filesystem::path& path, std::string_view scratchName,
                                  std::string_view bytes);

// Appends `bytes` at the end of the file, creating it when missing; a pipe
// or a socket is refused, never waited on. When
// the write fails part-way (full disk), the file is cut back to its old
// length, so that it holds either all of the new bytes or none.
WriteResult appendToFile(const std::filesystem::path& path, std::string_view bytes);

// For content written by another library (a PDF from the printer): an
// empty temporary file created beside `path`, named as the rewrites name
// theirs; nothing, with `error` set, when it cannot be created.
std::optional<std::filesystem::path> createTemporaryBeside(const std::filesystem::path& path,
                                                           std::string& error);

// Flushes `temporary` to disk and renames it over `path`. On failure the
// temporary file is removed and `path` is left as it was.
WriteResult commitTemporary(const std::filesystem::path& temporary,
                            const std::filesystem::path& path);

// True when `name` is the name of one of our temporary files.
bool isTemporaryName(std::string_view name);

// A temporary file of a rewrite lives for milliseconds: one older than this,
// or whose process is gone, was left by a rewrite that was killed.
inline constexpr std::chrono::minutes StaleTemporaryAge{10};

// Removes the stale temporary files of `folder` (not its subfolders); gives
// how many were removed. Called at start-up.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tess::files
