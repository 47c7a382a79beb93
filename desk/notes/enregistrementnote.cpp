#include "desk/notes/enregistrementnote.h"

#include "common/cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tess::notes {
namespace {

std::string champ(std::string_view utf8, std::size_t largeur)
{
    std::string octets = cp1252::fromUtf8(utf8);
    octets.resize(largeur, ' ');  // cuts or pads
    return octets;
}

std::array<unsigned char, 256> tableMajuscules()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 32);
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) table[b] = static_cast<unsigned char>(b - 32);  // à..þ, not ÷
    table[0x9A] = 0x8A;  // š
    table[0x9C] = 0x8C;  // œ
    table[0x9E] = 0x8E;  // ž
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
            table[b] |= std::uint32_t(cle.size()) << 16;
        }
        return table;
    }();
    return plates;
}

// Writes the key of `octets` at `sortie` (room for two letters a byte);
// returns the end of what it wrote.
char* ecritCle(char* sortie, std::string_view octets)
{
    const std::uint32_t* plates = lettresPlates().data();
    for (const char c : octets) {
        const std::uint32_t l = plates[static_cast<unsigned char>(c)];
        sortie[0] = static_cast<char>(l);
        sortie[1] = static_cast<char>(l >> 8);
        sortie += l >> 16;
    }
    return sortie;
}

// The same key, eight bytes at a time where they are all ASCII (most
// titles): there the key is the byte itself, a-z put in capitals.
char* ecritCleParHuit(char* sortie, std::string_view octets)
{
    constexpr std::uint64_t kUns = 0x0101010101010101;
    constexpr std::uint64_t kHauts = 0x80 * kUns;
    std::size_t i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t huit;
        std::memcpy(&huit, octets.data() + i, 8);
        if (huit & kHauts) {
            sortie = ecritCle(sortie, octets.substr(i, 8));
            continue;
        }
        // Each byte below 0x80, so no sum carries into the next byte: the
        // high bit of (b + 0x80 - 'a') says b >= 'a', that of
        // (b + 0x80 - 'z' - 1) says b > 'z'.
        const std::uint64_t minuscules = (huit + (0x80 - 'a') * kUns) & ~(huit + (0x80 - 'z' - 1) * kUns) & kHauts;
        huit -= minuscules >> 2;  // 0x20 off each small letter
        std::memcpy(sortie, &huit, 8);
        sortie += 8;
    }
    return ecritCle(sortie, octets.substr(i));
}

// Appends the key of `octets` to `cle`.
void ajouteCle(std::string& cle, std::string_view octets)
{
    const std::size_t debut = cle.size();
    cle.resize(debut + octets.size() * 2);
    cle.resize(std::size_t(ecritCle(cle.data() + debut, octets) - cle.data()));
}

// The first 16 bytes of a key as two numbers that compare as the bytes do,
// zeros past its end: when two keys' numbers differ, they order the keys;
// when they are equal, the whole keys must be compared.
struct Prefixe {
    std::uint64_t haut = 0, bas = 0;
    explicit Prefixe(std::string_view cle)
    {
        unsigned char octets[16] = {};
        std::memcpy(octets, cle.data(), std::min<std::size_t>(cle.size(), sizeof octets));
        haut = grandBoutiste(octets);
        bas = grandBoutiste(octets + 8);
    }
    static std::uint64_t grandBoutiste(const unsigned char* octets)
    {
        std::uint64_t n;
        std::memcpy(&n, octets, sizeof n);
        if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
        return n;
    }
};

}  // namespace

std::string encodeEnregistrement(const Note& note)
{
    return champ(note.titre, kLargeurTitre) + champ(note.texte, kLargeurTexte);
}

Note decodeEnregistrement(std::string_view octets)
{
    std::string entier(octets.substr(0, kTailleEnregistrement));
    entier.resize(kTailleEnregistrement, ' ');
    const std::string_view vue(entier);
    return Note{cp1252::toUtf8(vue.substr(0, kLargeurTitre)), cp1252::toUtf8(vue.substr(kLargeurTitre))};
}

std::string enregistrementVierge() { return std::string(kTailleEnregistrement, ' '); }

bool estVierge(std::string_view octets)
{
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
    return cleSansAccents(texte).starts_with(cleSansAccents(debut));
}

std::string_view sansEspacesAutour(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    const auto fin = texte.find_last_not_of(' ');
    return texte.substr(debut, fin - debut + 1);
}

std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string_view>& titres)
{
    // Every key end to end in one buffer: one allocation, not one per title.
    std::size_t place = 0;
    for (const std::string_view titre : titres) place += 2 * titre.size();
    const std::unique_ptr<char[]> cles(new char[place]);
    std::vector<std::size_t> debuts;
    debuts.reserve(titres.size() + 1);
    char* fin = cles.get();
    for (const std::string_view titre : titres) {
        debuts.push_back(std::size_t(fin - cles.get()));
        fin = ecritCleParHuit(fin, titre);
    }
    debuts.push_back(std::size_t(fin - cles.get()));
    const auto cle = [&](std::size_t i) { return std::string_view(cles.get() + debuts[i], debuts[i + 1] - debuts[i]); };
    // Sorted by the first bytes of the key, held beside the index (no
    // indirection at most comparisons); the whole key, then the title, then
    // the index break the ties, so equal titles keep their file order as a
    // stable sort would.
    struct Ligne {
        Prefixe prefixe;
        std::size_t indice;
    };
    std::vector<Ligne> lignes;
    lignes.reserve(titres.size());
    for (std::size_t i = 0; i < titres.size(); ++i) lignes.push_back({Prefixe(cle(i)), i});
    std::sort(lignes.begin(), lignes.end(), [&](const Ligne& a, const Ligne& b) {
        if (a.prefixe.haut != b.prefixe.haut) return a.prefixe.haut < b.prefixe.haut;
        if (a.prefixe.bas != b.prefixe.bas) return a.prefixe.bas < b.prefixe.bas;
        if (const int c = cle(a.indice).compare(cle(b.indice)); c != 0) return c < 0;
        if (const int c = titres[a.indice].compare(titres[b.indice]); c != 0) return c < 0;
        return a.indice < b.indice;
    });
    std::vector<std::size_t> ordre;
    ordre.reserve(lignes.size());
    for (const Ligne& l : lignes) ordre.push_back(l.indice);
    return ordre;
}

std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string>& titres)
{
    return ordreAlphabetique(std::vector<std::string_view>(titres.begin(), titres.end()));
}

}  // namespace tess::notes
