#pragma once
// Calendar dates without time, as the programs show and read them:
// dd/mm/yyyy, whole-day arithmetic, French weekday names.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tess::dates {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// "dd/mm/yyyy": day and month on two digits, year on four.
std::string formatDate(year_month_day date);

// "dd/mm": day and month on two digits, no year.
std::string formatDayMonth(year_month_day date);

// Reads a typed date, day first. Accepted: optional spaces around, then
// D/M/YYYY where D and M have one or two digits and YYYY exactly four
// digits (0001-9999), separated by "/" only. The date must exist:
// "31/02/2006", "29/02/2023", "00/01/2020" and "1/13/2020" are refused.
// Two-digit years ("01/02/06"), other separators and trailing text are
// refused, so nothing is guessed.
std::optional<year_month_day> parseDate(std::string_view text);

// The date `days` days later (earlier when negative).
year_month_day addDays(year_month_day date, long days);

// Whole days from `from` to `to`: to - from, negative when `to` is earlier.
long daysBetween(year_month_day from, year_month_day to);

// Full French weekday name in lower case: "lundi" ... "dimanche".
std::string weekdayName(year_month_day date);

// A valid date from its parts, or nothing when the parts name no date.
std::optional<year_month_day> makeDate(int year, int month, int day);

}  // namespace tess::dates
