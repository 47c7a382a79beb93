/*
 * Works out Easter by arithmetic, builds the list of holidays as one string around it, then cuts
 * that string at each ";" to lay out the message. A year that cannot be read gives nullopt, which
 * each step passes on to its caller.
 */
#include "shell/holidays/holidays.h"

#include "common/numbers.h"

namespace tess::holidays {
namespace {

using tess::dates::year_month_day;
using tess::num::divTrunc;
using tess::num::remTrunc;

constexpr int kMaxYear = 32767;

std::optional<int> fourDigitYear(std::string_view text)
{
    if (text.size() != 4) return std::nullopt;
    int year = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year == 0) return std::nullopt;
    return year;
}

}  // namespace

std::optional<year_month_day> datePaques(int year)
{
    if (year < 1 || year > kMaxYear) return std::nullopt;
    const int y = year;
    const int c = divTrunc(y, 100);
    // For 2024, c is 20 and h is 214 mod 30 = 4; then l is 40 mod 7 = 5, m is 0 and x is 123. 123
    // / 31 gives month 3, and the remainder 30 plus 1 gives the 31st: 31 March.
    const int h = remTrunc(c + remTrunc(y, 19) * 19 - divTrunc(y, 400) - divTrunc(c - divTrunc(c + 8, 25) + 1, 3) + 15, 30);
    const int l = remTrunc(remTrunc(c, 4) * 2 + divTrunc(remTrunc(y, 100), 4) * 2 - h - remTrunc(remTrunc(y, 100), 4) + 32, 7);
    const int m = divTrunc(remTrunc(y, 19) + h * 11 + l * 22, 451);
    const int x = h + l - m * 7 + 114;
    return tess::dates::makeDate(y, divTrunc(x, 31), remTrunc(x, 31) + 1);
}

std::optional<std::string> joursFeries(std::string_view yearText)
{
    const auto year = fourDigitYear(yearText);
    if (!year) return std::nullopt;
    const auto easter = datePaques(*year);
    if (!easter) return std::nullopt;

    using tess::dates::addDays;
    using tess::dates::formatDayMonth;
    // The date is dereferenced untested: the year is already known to be 1 to 9999, and the days
    // passed in exist in any year.
    const auto weekdayOf = [&](int month, int day) {
        return tess::dates::weekdayName(*tess::dates::makeDate(*year, month, day));
    };
    const auto fixed = [&](int month, int day, const char* dayMonth, const char* name) {
        return std::string(dayMonth) + "     " + name + "   (" + weekdayOf(month, day) + ");";
    };
    // The offset counts days from Easter Sunday: from 31 March 2024, 39 leads to 9 May.
    const auto movable = [&](long offset, const char* name) {
        return formatDayMonth(addDays(*easter, offset)) + "     " + name + ";";
    };

    // The order is fixed, not sorted by date. With Easter on 23 March 2008, Ascension falls on 1
    // May yet still comes after 8 May.
    std::string list;
    list += fixed(1, 1, "01/01", "Jour de l'an");
    list += movable(0, "Pâques");
    list += movable(1, "Lundi de Pâques");
    list += fixed(5, 1, "01/05", "Fête du travail");
    list += fixed(5, 8, "08/05", "Victoire 1945");
    list += movable(39, "Jeudi de l'Ascencion");
    list += movable(49, "Pentecôte");
    list += movable(50, "Lundi de Pentecôte");
    list += fixed(7, 14, "14/07", "Fête nationale");
    list += fixed(8, 15, "15/08", "Assomption");
    list += fixed(11, 1, "01/11", "Toussaint");
    list += fixed(11, 11, "11/11", "Armistice 1918");
    list += fixed(12, 25, "25/12", "Noël");
    return list;
}

std::optional<std::string> holidaysMessage(std::string_view answer)
{
    const auto list = joursFeries(answer);
    if (!list) return std::nullopt;
    std::string message = "Liste des 13 jours fériés de l'année " + std::string(answer) + " :" + "\n\n";
    size_t start = 0;
    while (true) {
        const size_t end = list->find(';', start);
        message += list->substr(start, end == std::string::npos ? std::string::npos : end - start);
        message += "\n";
        if (end == std::string::npos) break;
        // After the last ";" start equals the length of the list, which substr accepts, giving an
        // empty piece.
        start = end + 1;
    }
    return message;
}

}  // namespace tess::holidays
