#pragma once
// The byte forms of the main program's small settings files, as pure
// functions: bytes in, values out, and back. Reading never fails: whatever
// cannot be read keeps its default, and the result says so.

#include "services/settings/shellsettings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tess::settings {

// Longest text a field keeps, in bytes of the file: PATH_MAX, the longest
// path the system accepts, since the help file and the calculator are paths;
// a name or a commune never comes near. What lies beyond is dropped, so a
// huge field cannot slow the start or the main window down.
inline constexpr std::size_t MaxTextFieldBytes = 4096;

// How much of a settings file is read: ORV.cfg, the longest, holds ten
// fields of which two paths, under 9 KiB even at their longest.
inline constexpr std::size_t SettingsReadLimit = 64 * 1024;

// How much of a file could be used.
enum class ReadOutcome {
    Complete,  // every value read
    Partial,   // some values missing or of the wrong form: defaults kept for them
};

// ORV.cfg: one Write-form record of the ten fields, in table order.
std::string formatOrvCfg(const ShellSettings& settings);
// Reads the ten fields into `settings` over its current values; a value that
// is missing or of the wrong form leaves its field as it was. SoundOn is off
// unless the file says on.
ReadOutcome parseOrvCfg(std::string_view bytes, ShellSettings& settings);

// Moniteur.cfg: ReducedSize as a number, one record.
std::string formatMoniteurCfg(std::uint8_t reducedSize);
// The byte 0-255 held by the file, or nothing when it holds no such number.
std::optional<std::uint8_t> parseMoniteurCfg(std::string_view bytes);

// Praticien.cfg: the practitioner's name and commune as two quoted texts of
// one Write-form record.
struct PractitionerIdentity {
    std::string name;
    std::string commune;
    bool operator==(const PractitionerIdentity&) const = default;
};
std::string formatPractitionerCfg(const PractitionerIdentity& identity);
ReadOutcome parsePractitionerCfg(std::string_view bytes, PractitionerIdentity& identity);

// score.ini: the tab of the risk-score program to bring in front, 1 to 5.
std::string formatScoreIni(int tab);

// Calc.ini: the calculator program's full path as one quoted text.
std::string formatCalcIni(std::string_view path);
std::optional<std::string> parseCalcIni(std::string_view bytes);

}  // namespace tess::settings
