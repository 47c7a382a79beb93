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
    if (!value || !(*value > 0) || rate.find('.') != std::string::npos || currency.empty()) return read;
    read.status = EuroFileRead::Status::Read;
    read.pair = {rate, currency};
    return read;
}

EuroFileRead readEuroFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return {};
    const auto bytes = files::readFile(file);
    if (!bytes) {
        EuroFileRead read;
        read.status = EuroFileRead::Status::Unusable;
        return read;
    }
    return parseEuroFile(*bytes);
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
    return files::writeFileAtomically(file, formatEuroFile(pair)).ok;
}

}  // namespace tess::euro
