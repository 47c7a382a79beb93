#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <limits>
#include <system_error>

namespace tess::num {
namespace {

// Decimal digits of |value| rounded half away from zero at `decimals`
// decimals, judged on the exact binary value. Returns the digits without
// the decimal point; the last `decimals` of them are the fraction.
// 60 decimals of the exact expansion are enough: a double of magnitude at
// least 1e-3 lies either exactly on a tie or more than 1e-22 away from it,
// and anything smaller rounds to zero at two decimals anyway.
std::string roundedDigits(double value, int decimals)
{
    // The largest double has 309 integer digits: 309 + 1 + 60 fit.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(value));
    const std::string exact = buffer;

    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
    const char next = exact[point + 1 + static_cast<size_t>(decimals)];
    if (next >= '5') {
        // Carry the rounding up through the digits.
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    return digits;
}

std::string formatFixed(double value, int minIntegerDigits)
{
    if (!std::isfinite(value)) return {};
    std::string digits = roundedDigits(value, 2);
    // Drop leading zeros of the integer part, then pad to the minimum width.
    size_t firstSignificant = 0;
    while (firstSignificant + 2 < digits.size() && digits[firstSignificant] == '0') ++firstSignificant;
    std::string integerPart = digits.substr(firstSignificant, digits.size() - 2 - firstSignificant);
    while (static_cast<int>(integerPart.size()) < minIntegerDigits) integerPart.insert(integerPart.begin(), '0');
    const std::string fraction = digits.substr(digits.size() - 2);

    const bool isZero = integerPart.find_first_not_of('0') == std::string::npos && fraction == "00";
    const std::string sign = (value < 0 && !isZero) ? "-" : "";
    return sign + integerPart + "," + fraction;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

long long roundHalfEven(double value)
{
    if (std::isnan(value)) return 0;
    // 2^63 as a double: anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    if (rounded >= limit) return std::numeric_limits<long long>::max();
    if (rounded < -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

bool isWholeConvertible(double value)
{
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value)) return false;
    const double rounded = std::nearbyint(value);
    return rounded < limit && rounded >= -limit;
}

std::string format0_00(double value) { return formatFixed(value, 1); }

std::string format00_00(double value) { return formatFixed(value, 2); }

float toSingle(double value) { return static_cast<float>(value); }

long long divTrunc(long long dividend, long long divisor) { return dividend / divisor; }

long long remTrunc(long long dividend, long long divisor) { return dividend % divisor; }

std::optional<double> parseNumber(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Only digits and at most one comma; rebuilt with a point for from_chars,
    // which reads the same way whatever the locale.
    std::string plain;
    plain.reserve(text.size() + 1);
    bool seenComma = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            plain.push_back(c);
        } else if (c == ',' && !seenComma) {
            seenComma = true;
            plain.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    if (plain.front() == '.') plain.insert(plain.begin(), '0');

    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::string formatPlain(double value, int maxDecimals)
{
    if (!std::isfinite(value)) return {};
    if (maxDecimals < 0) maxDecimals = 0;
    if (maxDecimals > 30) maxDecimals = 30;
    const std::string digits = roundedDigits(value, maxDecimals);
    std::string integerPart = digits.substr(0, digits.size() - static_cast<size_t>(maxDecimals));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(maxDecimals));
    const size_t firstSignificant = integerPart.find_first_not_of('0');
    integerPart = firstSignificant == std::string::npos ? "0" : integerPart.substr(firstSignificant);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    const bool isZero = integerPart == "0" && fraction.empty();
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += integerPart;
    if (!fraction.empty()) out += "," + fraction;
    return out;
}

}  // namespace tess::num

namespace tess::num {

std::string formatSignificant(double value, int significantDigits)
{
    if (!std::isfinite(value)) return {};
    if (significantDigits < 1) significantDigits = 1;
    if (significantDigits > 17) significantDigits = 17;
    if (value == 0) return "0";

    // "%.*e" rounds correctly to the significant digits; the mantissa is
    // then placed around the decimal comma by hand.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    const std::string text = buffer;
    const size_t ePos = text.find('e');
    std::string mantissa;
    for (size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') mantissa.push_back(text[i]);
    const int exponent = std::stoi(text.substr(ePos + 1));

    std::string integerPart;
    std::string fraction;
    if (exponent < 0) {
        integerPart = "0";
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else if (static_cast<size_t>(exponent) + 1 >= mantissa.size()) {
        integerPart = mantissa + std::string(static_cast<size_t>(exponent) + 1 - mantissa.size(), '0');
    } else {
        integerPart = mantissa.substr(0, static_cast<size_t>(exponent) + 1);
        fraction = mantissa.substr(static_cast<size_t>(exponent) + 1);
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string out = value < 0 ? "-" : "";
    out += integerPart;
    if (!fraction.empty()) out += "," + fraction;
    return out;
}

double roundHalfEvenTo(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    // Work on the shortest decimal text of the value, so that 0.135 (stored
    // as 0.13500000000000000888) counts as the half it was typed as.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15e", value);
    const double nearestDecimal = std::strtod(buffer, nullptr);
    const double scale = std::pow(10.0, decimals);
    const double scaled = nearestDecimal * scale;
    double rounded = std::nearbyint(scaled);
    // Scaling can leave a half a hair off its true place: settle it by the
    // decimal digits instead.
    const double fractionPart = std::fabs(scaled - std::trunc(scaled));
    if (std::fabs(fractionPart - 0.5) < 1e-9) {
        const double lower = std::trunc(scaled);
        const double upper = lower + (scaled < 0 ? -1.0 : 1.0);
        rounded = std::fmod(lower, 2.0) == 0 ? lower : upper;
    }
    return rounded / scale;
}

std::string pointToComma(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

}  // namespace tess::num
