// One record of Notes.dat and the letters the list and the search compare:
// any 290 bytes decode to a note that encodes back to the same bytes; the
// comparison in capitals agrees with the capitals themselves; the key of a
// text, written in one pass, is the keys of its bytes end to end.

#include "tests/fuzz/fuzzcheck.h"

#include "desk/notes/enregistrementnote.h"

#include <array>

using namespace tess;
using namespace tess::notes;

namespace {

// The key of each byte taken alone: the plain way.
const std::array<std::string, 256>& clesParOctet()
{
    static const auto cles = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b) t[b] = cleSansAccents(std::string(1, static_cast<char>(b)));
        return t;
    }();
    return cles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view octets(reinterpret_cast<const char*>(data), size);

    // A record, cut short or whole: what is read writes back the same.
    const std::string_view enregistrement = octets.substr(0, kTailleEnregistrement);
    std::string complet(enregistrement);
    complet.resize(kTailleEnregistrement, ' ');
    const Note note = decodeEnregistrement(enregistrement);
    FUZZ_CHECK(fuzz::utf8Valide(note.titre) && fuzz::utf8Valide(note.texte));
    FUZZ_CHECK(encodeEnregistrement(note) == complet);
    FUZZ_CHECK(estVierge(complet) == (complet == enregistrementVierge()));

    // Two halves of the input compared in capitals.
    const std::string_view a = octets.substr(0, size / 2), b = octets.substr(size / 2);
    FUZZ_CHECK(egauxEnCapitales(a, b) == (majuscules(a) == majuscules(b)));
    FUZZ_CHECK(egauxEnCapitales(a, a) && majuscules(majuscules(a)) == majuscules(a));

    // The key in one pass and byte by byte.
    std::string plain;
    for (const char c : octets) plain += clesParOctet()[static_cast<unsigned char>(c)];
    const std::string cle = cleSansAccents(octets);
    FUZZ_CHECK(cle == plain);
    FUZZ_CHECK(cleSansAccents(majuscules(octets)) == cle);
    std::string tampon(2 * size + 1, '\0');
    FUZZ_CHECK(std::string_view(tampon.data(), std::size_t(ecritCle(tampon.data(), octets) - tampon.data())) == cle);
    FUZZ_CHECK(commenceSansAccents(octets, a));

    // Spaces around.
    const std::string_view sans = sansEspacesAutour(octets);
    FUZZ_CHECK(sans.empty() || (sans.front() != ' ' && sans.back() != ' '));
    return 0;
}
