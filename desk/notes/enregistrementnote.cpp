/*
 * Turns notes into fixed-width Windows-1252 records and back, and builds the capital and
 * accent-free forms by which titles are compared. Two lookup tables, each built on first use and
 * then kept, serve the comparisons: the capitals table, and a key table derived from it and packed
 * into integers. Everything after encoding works byte by byte, so the comparison functions expect
 * Windows-1252 input, not UTF-8.
 */
#include "desk/notes/enregistrementnote.h"

#include "common/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tess::notes {
namespace {

std::string champ(std::string_view utf8, std::size_t largeur)
{
    // Encoding comes before the cut, so the width counts stored bytes: "é" takes two bytes in
    // UTF-8 but one here.
    std::string octets = cp1252::fromUtf8(utf8);
    octets.resize(largeur, ' ');  // cuts or pads
    return octets;
}

std::array<unsigned char, 256> tableMajuscules()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 32);
    // Capitals sit 32 below their small letters here too. 0xF7 is skipped because the same shift
    // would turn ÷ into × (0xD7).
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) table[b] = static_cast<unsigned char>(b - 32);  // à..þ, not ÷
    table[0x9A] = 0x8A;  // š
    table[0x9C] = 0x8C;  // œ
    table[0x9E] = 0x8E;  // ž
    // The shift by 32 would give 0xDF, which is ß.
    table[0xFF] = 0x9F;  // ÿ
    return table;
}

const std::array<unsigned char, 256>& majusculeDe()
{
    static const auto table = tableMajuscules();
    return table;
}

// The letters of the key of each byte: capital, accents dropped, the
// ligatures spelt out.
std::array<std::string, 256> tableCles()
{
    std::array<std::string, 256> cles;
    for (int b = 0; b < 256; ++b) cles[b] = std::string(1, static_cast<char>(majusculeDe()[b]));
    // Sets the key for a small letter and its capital together: 0xE9 also fills 0xC9. A byte
    // without a capital, such as 0xDF, maps to itself and is just set twice.
    const auto lettre = [&](std::initializer_list<int> octets, const char* cle) {
        for (int b : octets) {
            cles[b] = cle;
            cles[majusculeDe()[b]] = cle;
        }
    };
    lettre({0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "A");
    lettre({0xE6}, "AE");
    lettre({0xE7}, "C");
    lettre({0xE8, 0xE9, 0xEA, 0xEB}, "E");
    lettre({0xEC, 0xED, 0xEE, 0xEF}, "I");
    lettre({0xF0}, "D");
    lettre({0xF1}, "N");
    lettre({0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "O");
    lettre({0xF9, 0xFA, 0xFB, 0xFC}, "U");
    lettre({0xFD, 0xFF}, "Y");
    lettre({0xFE}, "TH");
    lettre({0xDF}, "SS");
    lettre({0x9A}, "S");
    lettre({0x9C}, "OE");
    lettre({0x9E}, "Z");
    lettre({0x83}, "F");  // ƒ
    lettre({0xAA}, "A");  // ª
    lettre({0xBA}, "O");  // º
    return cles;
}

// The key letters of each byte in a flat form, the list computing
// thousands of keys at each opening: the first letter in the low byte, the
// second one (if any) above it, their count above both.
const std::array<std::uint32_t, 256>& lettresPlates()
{
    static const auto plates = [] {
        std::array<std::uint32_t, 256> table{};
        const auto cles = tableCles();
        for (std::size_t b = 0; b < 256; ++b) {
            const std::string& cle = cles[b];
            for (std::size_t i = 0; i < cle.size(); ++i)
                table[b] |= std::uint32_t(static_cast<unsigned char>(cle[i])) << (8 * i);
            // No key exceeds two letters, so the count fits from bit 16 up: "OE" packs as 0x2454F,
            // that is 0x4F, 0x45 and a count of 2.
            table[b] |= std::uint32_t(cle.size()) << 16;
        }
        return table;
    }();
    return plates;
}

// Appends the key of `octets` to `cle`.
void ajouteCle(std::string& cle, std::string_view octets)
{
    const std::size_t debut = cle.size();
    // Grows for the worst case of two letters a byte, then shrinks to the end that ecritCle
    // returns.
    cle.resize(debut + octets.size() * 2);
    cle.resize(std::size_t(ecritCle(cle.data() + debut, octets) - cle.data()));
}

}  // namespace

char* ecritCle(char* sortie, std::string_view octets)
{
    const std::uint32_t* plates = lettresPlates().data();
    for (const char c : octets) {
        const std::uint32_t l = plates[static_cast<unsigned char>(c)];
        sortie[0] = static_cast<char>(l);
        // Written even for a one-letter key, where the next byte's key overwrites it. The last
        // input byte therefore still needs room for two.
        sortie[1] = static_cast<char>(l >> 8);
        sortie += l >> 16;
    }
    return sortie;
}

std::string encodeEnregistrement(const Note& note)
{
    return champ(note.titre, kLargeurTitre) + champ(note.texte, kLargeurTexte);
}

Note decodeEnregistrement(std::string_view octets)
{
    std::string entier(octets.substr(0, kTailleEnregistrement));
    // Without this padding, the substr at kLargeurTitre would throw for input shorter than 40
    // bytes.
    entier.resize(kTailleEnregistrement, ' ');
    const std::string_view vue(entier);
    return Note{cp1252::toUtf8(vue.substr(0, kLargeurTitre)), cp1252::toUtf8(vue.substr(kLargeurTitre))};
}

std::string enregistrementVierge() { return std::string(kTailleEnregistrement, ' '); }

bool estVierge(std::string_view octets)
{
    // Empty input also counts as blank.
    return std::all_of(octets.begin(), octets.end(), [](char c) { return c == ' '; });
}

std::string majuscules(std::string_view octets)
{
    std::string resultat(octets);
    for (char& c : resultat) c = static_cast<char>(majusculeDe()[static_cast<unsigned char>(c)]);
    return resultat;
}

bool egauxEnCapitales(std::string_view a, std::string_view b)
{
    // Padding counts: a trimmed title never equals its 40-byte stored form.
    if (a.size() != b.size()) return false;
    const auto& cap = majusculeDe();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (cap[static_cast<unsigned char>(a[i])] != cap[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

std::string cleSansAccents(std::string_view octets)
{
    std::string cle;
    ajouteCle(cle, octets);
    return cle;
}

bool commenceSansAccents(std::string_view texte, std::string_view debut)
{
    // Comparing keys lets a prefix stop inside a ligature: "o" matches "Œil" through "OEIL". An
    // empty prefix matches everything.
    return cleSansAccents(texte).starts_with(cleSansAccents(debut));
}

std::string_view sansEspacesAutour(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    const auto fin = texte.find_last_not_of(' ');
    // Both ends are inclusive, hence the + 1: "  ab " gives positions 2 and 3, length 2. The
    // result points into the caller's bytes and must not outlive them.
    return texte.substr(debut, fin - debut + 1);
}

}  // namespace tess::notes
