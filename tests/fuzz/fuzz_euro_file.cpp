// Euro.txt and the conversion: a file of any bytes gives the defaults or a
// rate that converts and a name; a pair read, written and read again is
// the same pair; a rate and a name typed by the user are saved in a scratch
// folder and read back as typed, the file alone left there; a conversion
// shown is a number.

#include "tests/fuzz/fuzzcheck.h"

#include "calculators/euro/euro_core.h"
#include "calculators/euro/eurofile.h"
#include "common/cp1252.h"
#include "common/numbers.h"

using namespace tess;
using namespace tess::euro;

namespace {

bool memePaire(const EuroPair& a, const EuroPair& b) { return a.rate == b.rate && a.currency == b.currency; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view octets(reinterpret_cast<const char*>(data), size);

    // The file as found.
    const EuroFileRead lu = parseEuroFile(octets);
    if (lu.status == EuroFileRead::Status::Read) {
        FUZZ_CHECK(checkRateAnswer(lu.pair.rate).valid);
        FUZZ_CHECK(!lu.pair.currency.empty());
        FUZZ_CHECK(conversion("1", lu.pair.rate).status != ConversionResult::Status::Empty);
        if (canSaveCurrency(lu.pair.currency)) {
            const EuroFileRead relu = parseEuroFile(formatEuroFile(lu.pair));
            FUZZ_CHECK(relu.status == EuroFileRead::Status::Read && memePaire(relu.pair, lu.pair));
        }
    } else {
        FUZZ_CHECK(memePaire(lu.pair, defaultPair()));
    }

    // A rate and a name typed in the dialogue.
    fuzz::Octets entree(data, size);
    const std::string taux = cp1252::toUtf8(entree.jusqua('\0'));
    const std::string devise = cp1252::toUtf8(entree.jusqua('\0'));
    const std::string montant = cp1252::toUtf8(entree.jusqua('\0'));
    if (checkRateAnswer(taux).valid && !devise.empty() && canSaveCurrency(devise)) {
        const auto& d = fuzz::dossierDuProcessus();
        d.vider();
        const auto fichier = d.chemin() / std::string(kEuroFileName);
        FUZZ_CHECK(writeEuroFile(fichier, {taux, devise}));
        const EuroFileRead relu = readEuroFile(fichier);
        // A name with spaces around it is kept whole: the value is quoted.
        FUZZ_CHECK(relu.status == EuroFileRead::Status::Read && memePaire(relu.pair, {taux, devise}));
        FUZZ_CHECK(d.noms() == std::set<std::string>{std::string(kEuroFileName)});
    }

    // The conversion of a typed amount.
    const ConversionResult r = conversion(montant, taux);
    if (r.status == ConversionResult::Status::Converted) {
        FUZZ_CHECK(num::parseNumber(r.euros).has_value());
        FUZZ_CHECK(num::parseNumber(r.national).has_value());
    } else {
        FUZZ_CHECK(r.euros.empty() && r.national.empty());
    }
    FUZZ_CHECK((r.status == ConversionResult::Status::Empty) == montant.empty());
    return 0;
}
