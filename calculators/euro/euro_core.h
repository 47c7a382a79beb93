#pragma once
// Euro converter: one amount read both as the national currency (giving
// euros) and as euros (giving the national currency), at a fixed rate.

#include <string>
#include <string_view>

namespace tess::euro {

inline constexpr std::string_view kDefaultRate = "6,55957";
inline constexpr std::string_view kDefaultCurrency = "Francs";

struct ConversionResult {
    enum class Status {
        Empty,      // no amount: both results emptied
        Converted,
        Error,      // message kAmountError; amount and results emptied
    };
    Status status = Status::Empty;
    std::string euros;     // LblE: the amount taken as the national currency, in euros
    std::string national;  // LblF: the amount taken as euros, in the national currency
};
inline constexpr std::string_view kAmountError = "Erreur dans la saisie du montant !";

// Conversion: amount and rate as texts with a decimal comma.
ConversionResult conversion(std::string_view amountText, std::string_view rateText);

// The rate typed in the change dialogue. A point is refused with
// kRatePointWarning (the question is asked again); so is anything that is
// not a number above 0, with kRateNotNumberWarning, so that a saved rate
// can always convert.
struct RateAnswer {
    bool valid = false;
    std::string warning;
};
inline constexpr std::string_view kRatePointWarning = "Mettez une virgule, et non un point, pour une valeur décimale !";
inline constexpr std::string_view kRateNotNumberWarning = "Le taux doit être un nombre supérieur à 0 !";
RateAnswer checkRateAnswer(std::string_view answer);

// "1 Euro = 6,55957 Francs" (LblEuro) and " Conversion Euros / Francs".
std::string rateCaption(std::string_view rate, std::string_view currency);
std::string windowCaption(std::string_view currency);

}  // namespace tess::euro
