#pragma once
// The message of a typed value outside the bounds a calculator accepts, in
// one wording for every window: "Le poids doit être compris entre 1 et
// 300 kg !". It says what is wrong and what would be right, instead of
// "not a number" or "must be above 0" for a value that is merely too large.

#include <string>
#include <string_view>

namespace tess::num {

// The bounds of a value and how to name it in the message.
struct Range {
    double low;
    double high;
    std::string_view subject;  // with its article: "Le poids", "La dose totale"
    bool feminine = false;     // "comprise" instead of "compris"
    std::string_view unit;     // after the high bound, "kg"; may be empty
    bool contains(double value) const { return value >= low && value <= high; }
};

// "<subject> doit être compris(e) entre <low> et <high>[ <unit>] !", the
// bounds with a decimal comma and no useless digits.
std::string rangeMessage(const Range& range);

}  // namespace tess::num
