#pragma once
// The two questions of the date window: the days between two dates, and
// the date a number of days before or after another.

#include "common/dates.h"

#include <string>
#include <string_view>

namespace tess::datecalc {

using tess::dates::year_month_day;

struct Interval {
    long days = 0;          // absolute: the order of the dates does not matter
    std::string daysText;   // LblJour: "28 jour(s)"
    std::string weeksText;  // LblSemaine: "4 semaine(s) et 0 jour(s)"
};
Interval interval(year_month_day start, year_month_day end);

// The shift answer is a whole number of days: optional spaces around, an
// optional "+" or "-" (spaces may follow it), then digits (at most seven,
// which already spans the whole calendar). Decimals ("1,5"), dates, times
// and anything else are refused, as is a result outside the years 1 to 9999.
struct Shift {
    bool valid = false;
    long days = 0;
    std::string resultDate;  // LblRes: dd/mm/yyyy
    std::string addedText;   // LblAjout: "- 5  jour(s)"
};
Shift shift(year_month_day base, std::string_view answer);

}  // namespace tess::datecalc
