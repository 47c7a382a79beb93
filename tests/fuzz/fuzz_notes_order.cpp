// The order of the list of titles, three ways that must agree: put in
// order at once, put in order lazily as far as lines are read (in the
// order the input gives), and a plain stable sort on the plain key
// (capitals and accents aside, then the bytes, then the file order).

#include "tests/fuzz/fuzzcheck.h"

#include "desk/notes/enregistrementnote.h"
#include "desk/notes/ordrealphabetique.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace tess;
using namespace tess::notes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets entree(data, size);
    const std::uint8_t forme = entree.octet();
    const std::size_t enPlace = entree.octet();
    const std::string_view lectures = entree.jusqua('\xFF');
    const std::string_view reste = entree.tout();

    // Titles as Notes.dat holds them (40 bytes, spaces after), or of any
    // length.
    std::vector<std::string> titres;
    if (forme & 1) {
        for (std::size_t i = 0; i < reste.size(); i += kLargeurTitre) {
            std::string t(reste.substr(i, kLargeurTitre));
            t.resize(kLargeurTitre, ' ');
            titres.push_back(std::move(t));
        }
    } else {
        fuzz::Octets morceaux(reinterpret_cast<const std::uint8_t*>(reste.data()), reste.size());
        while (!morceaux.vide()) titres.emplace_back(morceaux.jusqua('\n'));
    }

    const std::vector<std::size_t> enUneFois = ordreAlphabetique(titres);

    std::vector<std::size_t> plain(titres.size());
    std::iota(plain.begin(), plain.end(), 0);
    std::vector<std::string> cles;
    for (const auto& t : titres) cles.push_back(cleSansAccents(t));
    std::stable_sort(plain.begin(), plain.end(), [&](std::size_t a, std::size_t b) {
        if (cles[a] != cles[b]) return cles[a] < cles[b];
        return titres[a] < titres[b];
    });
    FUZZ_CHECK(enUneFois == plain);

    const OrdreAlphabetique paresseux(std::vector<std::string_view>(titres.begin(), titres.end()), enPlace);
    FUZZ_CHECK(paresseux.size() == titres.size());
    if (titres.empty()) return 0;
    std::vector<std::size_t> lu(titres.size(), std::size_t(-1));
    // The lines the input names first, then every line.
    for (const char c : lectures) {
        const std::size_t ligne = static_cast<unsigned char>(c) % titres.size();
        lu[ligne] = paresseux.indice(ligne);
        FUZZ_CHECK(lu[ligne] == enUneFois[ligne]);
    }
    for (std::size_t ligne = 0; ligne < titres.size(); ++ligne)
        FUZZ_CHECK(paresseux.indice(ligne) == enUneFois[ligne]);
    return 0;
}
