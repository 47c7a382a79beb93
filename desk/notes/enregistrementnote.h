#pragma once
// One record of Notes.dat: 290 bytes of Windows-1252, the title in bytes
// 0-39 and the text in bytes 40-289, each left-aligned and padded with
// spaces (the text may hold CR LF). No header, no separator: record n
// (from 1) starts at byte (n - 1) x 290.
//
// Inside the program a note is UTF-8. A character the code page cannot
// hold is stored as "?" (the window replaces such characters as they are
// typed, so what the practitioner sees is what is kept).

#include <cstddef>
#include <string>
#include <string_view>

namespace tess::notes {

inline constexpr std::size_t kTailleEnregistrement = 290;
inline constexpr std::size_t kLargeurTitre = 40;
inline constexpr std::size_t kLargeurTexte = kTailleEnregistrement - kLargeurTitre;  // 250

struct Note {
    std::string titre;  // UTF-8
    std::string texte;  // UTF-8, line breaks as CR LF
};

// The 290 bytes of `note`: each field encoded, cut to its width (never in
// the middle of a character: the code page has one byte per character)
// and padded with spaces.
std::string encodeEnregistrement(const Note& note);

// The two fields of a record as stored, spaces included, in UTF-8. A
// shorter `octets` (the cut end of a file) reads as if padded with spaces.
Note decodeEnregistrement(std::string_view octets);

// The blank record: 290 spaces.
std::string enregistrementVierge();

// True when the title and the text are both spaces only.
bool estVierge(std::string_view octets);

// Windows-1252 bytes put in capitals as Windows does for this code page
// (a-z, the accented small letters, š, œ, ž, ÿ); other bytes unchanged.
std::string majuscules(std::string_view octets);

// Comparison in capitals, without building the capital strings (the list
// runs it over every record).
bool egauxEnCapitales(std::string_view a, std::string_view b);

// The letters of Windows-1252 bytes as the search and the list compare
// them: capitals without accents, the ligatures spelt out ("Œil" and
// "oeil" both give "OEIL", "Électro" gives "ELECTRO"); other bytes as
// they are.
std::string cleSansAccents(std::string_view octets);
// True when `texte` begins with `debut`, capitals and accents aside.
bool commenceSansAccents(std::string_view texte, std::string_view debut);

// Trims the spaces (only spaces) around `texte`.
std::string_view sansEspacesAutour(std::string_view texte);

// Writes the key of `octets` (as cleSansAccents) at `sortie`, which has
// room for two bytes a byte; returns the end of what it wrote.
char* ecritCle(char* sortie, std::string_view octets);

}  // namespace tess::notes
