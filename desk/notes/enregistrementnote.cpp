#include "desk/notes/enregistrementnote.h"

#include "common/cp1252.h"

#include <algorithm>
#include <array>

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

// Appends the key of `octets` to `cle`.
void ajouteCle(std::string& cle, std::string_view octets)
{
    // Built once in a flat form: the list computes thousands of keys at
    // each opening, and one append per byte cost more than the sort.
    struct Lettres {
        char octets[2];
        unsigned char longueur;
    };
    static const auto plates = [] {
        std::array<Lettres, 256> table{};
        const auto cles = tableCles();
        for (std::size_t b = 0; b < 256; ++b) {
            table[b].longueur = static_cast<unsigned char>(cles[b].size());
            for (std::size_t i = 0; i < cles[b].size(); ++i) table[b].octets[i] = cles[b][i];
        }
        return table;
    }();
    std::size_t fin = cle.size();
    cle.resize(fin + octets.size() * 2);
    for (const char c : octets) {
        const Lettres& l = plates[static_cast<unsigned char>(c)];
        cle[fin] = l.octets[0];
        cle[fin + 1] = l.octets[1];
        fin += l.longueur;
    }
    cle.resize(fin);
}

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
    std::string cles;
    cles.reserve(titres.size() * 2 * kLargeurTitre + 2 * kLargeurTitre);
    std::vector<std::size_t> debuts;
    debuts.reserve(titres.size() + 1);
    for (const std::string_view titre : titres) {
        debuts.push_back(cles.size());
        ajouteCle(cles, titre);
    }
    debuts.push_back(cles.size());
    // Sorted side by side with its key and title (no indirection at each
    // comparison); the index breaks the ties, so equal titles keep their
    // file order as a stable sort would.
    struct Ligne {
        std::string_view cle, titre;
        std::size_t indice;
    };
    std::vector<Ligne> lignes;
    lignes.reserve(titres.size());
    for (std::size_t i = 0; i < titres.size(); ++i)
        lignes.push_back({std::string_view(cles).substr(debuts[i], debuts[i + 1] - debuts[i]), titres[i], i});
    std::sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
        if (const int c = a.cle.compare(b.cle); c != 0) return c < 0;
        if (const int c = a.titre.compare(b.titre); c != 0) return c < 0;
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
