#pragma once
// The saint of the day, looked up in Saints.txt: one line per day of the
// year in the Write form "ddmm","Name" (Windows-1252, CR LF).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess::settings {

// "0503" for 5 March: day then month, each on two digits.
std::string saintKey(unsigned day, unsigned month);

// The name on the first line whose characters 2 to 5 equal `key`, taken
// from character 9 to the one before the last (UTF-8). A matching line
// shorter than 10 characters gives an empty name; no matching line gives
// nothing.
std::optional<std::string> findSaint(std::string_view saintsFileBytes, std::string_view key);

// The same, read from the file; nothing when the file cannot be read.
std::optional<std::string> saintOfTheDay(const std::filesystem::path& saintsFile,
                                         unsigned day, unsigned month);

}  // namespace tess::settings
