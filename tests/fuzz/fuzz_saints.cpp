// Saints.txt: the saint of any day looked up in any bytes gives well-formed
// text taken from the first matching line; and a calendar written in the
// file's form from any names gives back, for every day of the year, the
// name written for it (the first one when a day is written twice).

#include "tests/fuzz/fuzzcheck.h"

#include "common/cp1252.h"
#include "common/lineform.h"
#include "services/settings/saintcalendar.h"

#include <map>
#include <vector>

using namespace tess;
using namespace tess::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets entree(data, size);
    const unsigned jour = entree.octet() % 32, mois = entree.octet() % 13;
    const std::string cle = saintKey(jour, mois);
    FUZZ_CHECK(cle.size() == 4);
    const std::string_view contenu = entree.reste();

    // Any bytes.
    const auto nom = findSaint(contenu, cle);
    if (nom) {
        FUZZ_CHECK(fuzz::utf8Valide(*nom));
        bool trouvee = false;
        for (const auto& ligne : lineform::splitLines(contenu)) {
            if (ligne.size() > 4 && ligne.compare(1, 4, cle) == 0) {
                FUZZ_CHECK(*nom == (ligne.size() < 10 ? std::string()
                                                      : cp1252::toUtf8(std::string_view(ligne).substr(8, ligne.size() - 9))));
                trouvee = true;
                break;
            }
        }
        FUZZ_CHECK(trouvee);
    }

    // A calendar written from the input's pieces, one name a line, each
    // given to the next of 48 days, so that past 48 names a day is written
    // twice (a piece holding a quote or a line end is not a name the file
    // can hold, and is skipped).
    static const std::vector<std::string> jours = [] {
        std::vector<std::string> cles;
        const unsigned longueurs[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (unsigned m = 1; m <= 12; ++m)
            for (unsigned j = 1; j <= longueurs[m - 1]; ++j) cles.push_back(saintKey(j, m));
        return cles;
    }();
    std::string calendrier;
    std::map<std::string, std::string> attendus;
    std::size_t n = 0;
    while (!entree.vide() && n < 96) {
        const std::string_view piece = entree.jusqua('\n');
        if (piece.find_first_of("\"\r\n") != std::string_view::npos) continue;
        const std::string& c = jours[n++ % 48];
        calendrier += "\"" + c + "\",\"" + std::string(piece) + "\"\r\n";
        attendus.emplace(c, cp1252::toUtf8(piece));
    }
    // Each day written, and one that may not be.
    for (const auto& [c, attendu] : attendus) FUZZ_CHECK(findSaint(calendrier, c) == attendu);
    const auto absent = findSaint(calendrier, cle);
    const auto attendu = attendus.find(cle);
    FUZZ_CHECK(absent.has_value() == (attendu != attendus.end()));
    return 0;
}
