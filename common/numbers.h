#pragma once
// Number helpers shared by every calculator: the rounding rules of the
// programs, the "0.00"/"00.00" display patterns with a decimal comma,
// single-precision steps and reading a number typed with a decimal comma.

#include <optional>
#include <string>
#include <string_view>

namespace tess::num {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). NaN gives 0; values beyond the range of long long are
// clamped to its limits. Callers that can meet such values check
// isWholeConvertible first.
long long roundHalfEven(double value);

// True when roundHalfEven(value) is an exact, unclamped result.
bool isWholeConvertible(double value);

// Pattern "0.00": at least one integer digit, exactly two decimals, decimal
// comma, rounded half away from zero on the value as stored in binary
// (2.675 is stored just below and gives "2,67"; 0.125 is exact and gives
// "0,13"). Negative values keep their sign ("-0,50"); a value that rounds
// to zero is written without sign ("0,00"). NaN and infinities give "".
std::string format0_00(double value);

// Pattern "00.00": as format0_00 with at least two integer digits ("05,30").
std::string format00_00(double value);

// Rounds to single precision, as a value stored in a Single variable.
float toSingle(double value);

// Whole-number division truncating towards zero, and its remainder, which
// takes the sign of the dividend (-7 / 2 = -3, -7 mod 2 = -1).
// The divisor must not be zero.
long long divTrunc(long long dividend, long long divisor);
long long remTrunc(long long dividend, long long divisor);

// Reads a number as a French user types it. The rule, used everywhere:
//   - spaces and tabs around the number are ignored (" 12 " is 12);
//   - an optional sign "+" or "-" comes first ("-5", "+5");
//   - then decimal digits with at most one decimal comma; at least one digit
//     must be present (",5" is 0.5, "5," is 5, "," is not a number);
//   - nothing else: no point ("1.5" is refused, since in French a point
//     may group thousands and "1.500" would be read a thousand times too
//     small), no exponent ("1e3"), no inner spaces ("1 000"), no trailing
//     text ("12abc"), no second comma ("1,2,3");
//   - the empty text is not a number, nor is a value too large to hold.
std::optional<double> parseNumber(std::string_view text);

// Plain decimal text of a value with a decimal comma and no useless digits,
// at most `maxDecimals` decimals, rounded half away from zero on the stored
// binary value: 2.5 -> "2,5", 3.0 -> "3", -0.125 (2 decimals) -> "-0,13".
// NaN and infinities give "".
std::string formatPlain(double value, int maxDecimals = 15);

// Plain decimal text with at most `significantDigits` significant digits,
// decimal comma, no exponent and no useless zeros: the way a single
// (7 digits) or a double (15 digits) is written when shown as text.
// 45.4999992 with 7 digits gives "45,5"; 7800 gives "7800". NaN and
// infinities give "".
std::string formatSignificant(double value, int significantDigits);
inline std::string formatSingle(float value) { return formatSignificant(value, 7); }
inline std::string formatDouble(double value) { return formatSignificant(value, 15); }

// Rounds to `decimals` decimals, halves to the even neighbour (on the
// decimal value nearest the stored one): 0.125 -> 0.12, 0.135 -> 0.14.
double roundHalfEvenTo(double value, int decimals);

// The text with every "." turned into ",", as the numeric boxes do while
// the user types.
std::string pointToComma(std::string_view text);

}  // namespace tess::num
