/*
 * Computes both readings of an amount and checks a newly typed rate, holding no state and showing
 * nothing: failures come back as a status or a warning text for the caller to display.
 */
#include "calculators/euro/euro_core.h"

#include "common/numbers.h"

#include <cmath>

namespace tess::euro {

ConversionResult conversion(std::string_view amountText, std::string_view rateText)
{
    ConversionResult result;
    if (amountText.empty()) return result;
    // Error is set in advance, so each early return below reports it without repeating it.
    result.status = ConversionResult::Status::Error;
    const auto amount = num::parseNumber(amountText);
    const auto rate = num::parseNumber(rateText);
    if (!amount || !rate || *rate == 0) return result;

    // With 100 at 6,55957, the division gives about 15,24 euros and the product 655,957 francs. A
    // huge amount can overflow to infinity, hence the test below.
    const double euros = *amount / *rate;
    const double national = *rate * *amount;
    if (!std::isfinite(euros) || !std::isfinite(national)) return result;
    result.euros = num::format0_00(euros);
    result.national = num::format0_00(national);
    result.status = ConversionResult::Status::Converted;
    return result;
}

RateAnswer checkRateAnswer(std::string_view answer)
{
    RateAnswer result;
    if (answer.find('.') != std::string_view::npos) {
        result.warning = std::string(kRatePointWarning);
        return result;
    }
    const auto rate = num::parseNumber(answer);
    if (!rate || !(*rate > 0)) {
        result.warning = std::string(kRateNotNumberWarning);
        return result;
    }
    result.valid = true;
    return result;
}

std::string rateCaption(std::string_view rate, std::string_view currency)
{
    return "1 Euro = " + std::string(rate) + " " + std::string(currency);
}

std::string windowCaption(std::string_view currency) { return " Conversion Euros / " + std::string(currency); }

}  // namespace tess::euro
