/*
 * Computes both answers as plain values with their French texts, independent of the window. A
 * refused shift comes back with valid false and its other fields at their defaults, so callers
 * test valid first.
 */
#include "calculators/datecalc/datecalc_core.h"

#include "common/numbers.h"

namespace tess::datecalc {
namespace {

constexpr size_t kMaxDigits = 7;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

Interval interval(year_month_day start, year_month_day end)
{
    Interval result;
    long days = dates::daysBetween(start, end);
    result.days = days < 0 ? -days : days;
    result.daysText = std::to_string(result.days) + " jour(s)";
    // 30 days give "4 semaine(s) et 2 jour(s)".
    result.weeksText = std::to_string(num::divTrunc(result.days, 7)) + " semaine(s) et " +
                       std::to_string(num::remTrunc(result.days, 7)) + " jour(s)";
    return result;
}

Shift shift(year_month_day base, std::string_view answer)
{
    Shift result;
    std::string_view text = trimmed(answer);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // Trimmed again so that "- 5" works: the sign is noted and "5" remains.
        text = trimmed(text.substr(1));
    }
    // Checked before the conversion, the length keeps the number under ten million, which a long
    // holds. Leading zeros count as digits.
    if (text.empty() || text.size() > kMaxDigits) return result;
    long days = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return result;
        days = days * 10 + (c - '0');
    }
    if (negative) days = -days;

    const year_month_day target = dates::addDays(base, days);
    const int year = static_cast<int>(target.year());
    if (year < 1 || year > 9999) return result;

    result.valid = true;
    result.days = days;
    result.resultDate = dates::formatDate(target);
    // The digits are shown as typed: "-05" gives "- 05  jour(s)".
    result.addedText = std::string(negative ? "-" : "+") + " " + std::string(text) + "  jour(s)";
    return result;
}

}  // namespace tess::datecalc
