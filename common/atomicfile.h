#pragma once
// Whole-file reads and atomic rewrites for the files of the program folder.
// A rewrite never leaves a half-written file behind: the new content goes
// to a temporary file in the same folder, is flushed to disk, then renamed
// over the old file in one step.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess::files {

// Largest file the settings readers accept; anything longer is read only
// up to this size (a settings file is a few hundred bytes).
inline constexpr std::size_t DefaultReadLimit = 4 * 1024 * 1024;

// True when `path` names a regular file whose length can be read.
bool fileExists(const std::filesystem::path& path);

// The file's bytes, at most `limit` of them; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = DefaultReadLimit);

struct WriteResult {
    bool ok = false;
    std::string error;  // system's reason when !ok, for the user's message
    explicit operator bool() const { return ok; }
};

// Replaces the file's content by `bytes` atomically (temporary file in the
// same folder, flushed, renamed). On failure the old file is left as it was
// and no temporary file is left behind.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Appends `bytes` at the end of the file, creating it when missing (the
// form of appending Launch entries). Not atomic, by nature of an append.
WriteResult appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tess::files
