#pragma once
// Euro.txt, beside the program: the rate and the currency name the user
// chose, one record of the Write form in Windows-1252 ended by CR LF:
//
//   "1,95583","DM"<CR><LF>
//
// The file exists only once a rate has been changed and saved.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tess::euro {

inline constexpr std::string_view kEuroFileName = "Euro.txt";

struct EuroPair {
    std::string rate;      // decimal comma, "6,55957"
    std::string currency;  // "Francs"
};
EuroPair defaultPair();

// Longest Euro.txt read (it holds one short line); a longer file is held.
inline constexpr std::size_t kEuroReadLimit = 1024 * 1024;

// What the window reads at Load.
struct EuroFileRead {
    enum class Status {
        Absent,    // no file: the defaults, nothing to tell
        Read,      // the file's pair
        Unusable,  // read, but empty or not a rate and a name: the defaults
        Held,      // there but not read whole (no permission, not a regular
                   // file, too long): the defaults, and never replaced
    };
    Status status = Status::Absent;
    EuroPair pair = defaultPair();
    std::string reason;  // why a held file could not be read, in French
};

// The file's bytes as a pair. Unusable unless it holds a rate above 0 (a
// number with a decimal comma) and a non-empty name.
EuroFileRead parseEuroFile(std::string_view bytes);
EuroFileRead readEuroFile(const std::filesystem::path& file);

// The file's bytes for a pair. Text the code page cannot hold becomes "?";
// callers check canSaveCurrency first.
std::string formatEuroFile(const EuroPair& pair);
bool canSaveCurrency(std::string_view currency);

// Rewrites the file atomically; the old file stays as it was on failure.
// A file that is there but cannot be read whole is never replaced: it may
// hold the user's rate.
bool writeEuroFile(const std::filesystem::path& file, const EuroPair& pair);

// The message of a file read at Load; empty when there is nothing to tell.
std::string loadWarning(const EuroFileRead& read);

// The French messages of the file.
inline constexpr std::string_view kUnusableFileWarning =
    "Le fichier Euro.txt est illisible ou endommagé : le taux par défaut (1 Euro = 6,55957 Francs) "
    "est utilisé. Modifiez le taux pour enregistrer un nouveau fichier.";
inline constexpr std::string_view kWriteFailedWarning =
    "Le taux n'a pas pu être enregistré dans le fichier Euro.txt du dossier du programme : "
    "il servira jusqu'à la fermeture de la fenêtre.";
inline constexpr std::string_view kCurrencyNotSavable =
    "Ce nom de devise contient des caractères qui ne peuvent pas être enregistrés. "
    "Choisissez un autre nom.";

}  // namespace tess::euro
