/*
 * Loads and saves the rate and currency pair. Reading goes from bytes through Windows-1252
 * decoding and field parsing to a status, and the pair stays at its defaults unless that status is
 * Read. Writing takes the reverse path, after checking that the existing file could be read.
 */
#include "calculators/euro/eurofile.h"

#include "calculators/euro/euro_core.h"
#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/writeform.h"

namespace tess::euro {

EuroPair defaultPair() { return {std::string(kDefaultRate), std::string(kDefaultCurrency)}; }

EuroFileRead parseEuroFile(std::string_view bytes)
{
    EuroFileRead read;
    read.status = EuroFileRead::Status::Unusable;
    const auto fields = writeform::parseFields(cp1252::toUtf8(bytes));
    if (fields.size() < 2) return read;
    const std::string& rate = fields[0].text;
    const std::string& currency = fields[1].text;
    const auto value = num::parseNumber(rate);
    // The text itself is searched for a point, so "6.5" is refused whatever parseNumber makes of
    // it. Writing !(x > 0) also rejects a NaN, which x <= 0 would let through.
    if (!value || !(*value > 0) || rate.find('.') != std::string::npos || currency.empty()) return read;
    read.status = EuroFileRead::Status::Read;
    read.pair = {rate, currency};
    return read;
}

EuroFileRead readEuroFile(const std::filesystem::path& file)
{
    files::ReadResult bytes = files::readWholeFile(file, kEuroReadLimit);
    // A default-built result already means Absent with the default pair.
    if (bytes.status == files::ReadStatus::Missing) return {};
    if (!bytes.whole()) {
        EuroFileRead read;
        read.status = EuroFileRead::Status::Held;
        read.reason = std::move(bytes.error);
        return read;
    }
    return parseEuroFile(bytes.bytes);
}

std::string formatEuroFile(const EuroPair& pair)
{
    return cp1252::fromUtf8(
        writeform::formatRecord({writeform::Value::text(pair.rate), writeform::Value::text(pair.currency)}));
}

bool canSaveCurrency(std::string_view currency)
{
    // A double quote would end the field early; line ends would split the record.
    return cp1252::canEncode(currency) && currency.find_first_of("\"\r\n") == std::string_view::npos;
}

bool writeEuroFile(const std::filesystem::path& file, const EuroPair& pair)
{
    // The file is read again because it may have changed since Load. Missing passes: that is the
    // first save.
    const files::ReadStatus before = files::readWholeFile(file, kEuroReadLimit).status;
    if (before == files::ReadStatus::Unreadable || before == files::ReadStatus::TooLarge) return false;
    return files::writeFileAtomically(file, formatEuroFile(pair)).ok;
}

std::string loadWarning(const EuroFileRead& read)
{
    switch (read.status) {
    case EuroFileRead::Status::Unusable:
        return std::string(kUnusableFileWarning);
    case EuroFileRead::Status::Held:
        return "Le fichier Euro.txt existe mais n'a pas pu être lu en entier (" + read.reason +
               ").\n\nPour ne pas perdre ce qu'il contient, il ne sera pas remplacé : le taux par défaut (1 Euro = "
               "6,55957 Francs) est utilisé, et un taux modifié servira jusqu'à la fermeture de la fenêtre sans être "
               "enregistré.\n\nVérifiez ses droits d'accès et sa taille, puis rouvrez cette fenêtre.";
    // Both silent statuses are named instead of using default, so a compiler can warn when a new
    // status has no case.
    case EuroFileRead::Status::Absent:
    case EuroFileRead::Status::Read:
        break;
    }
    return {};
}

}  // namespace tess::euro
