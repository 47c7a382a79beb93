/*
 * Formats, reads and computes with calendar dates built on std::chrono. Typed text passes through
 * readDigits for its shape and then makeDate, which decides whether the day exists. Arithmetic and
 * weekdays go through sys_days, a plain count of days, which needs a date with a valid year and
 * month.
 */
#include "common/dates.h"

#include <array>
#include <cstdio>

namespace tess::dates {
namespace {

using namespace std::chrono;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits at text[pos], advancing pos.
std::optional<int> readDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits)
{
    size_t count = 0;
    int value = 0;
    while (pos < text.size() && isDigit(text[pos]) && count < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    // With a maximum of two, "123" stops after 12 and is refused here rather than leaving the 3
    // for the next part.
    if (pos < text.size() && isDigit(text[pos])) return std::nullopt;  // too many digits
    return value;
}

}  // namespace

std::string formatDate(year_month_day date)
{
    // Room for any year the type holds: "01/01/-32767" takes 12 characters and the terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return buffer;
}

std::string formatDayMonth(year_month_day date)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()));
    return buffer;
}

std::optional<year_month_day> makeDate(int year, int month, int day)
{
    // Tested on the plain integers because chrono's month and day do not reliably hold values
    // above 255, so ok() could judge a different number.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days beyond the end of their month, such as 31/04.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<year_month_day> parseDate(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    text = text.substr(begin, end - begin);

    size_t pos = 0;
    const auto day = readDigits(text, pos, 1, 2);
    if (!day || pos >= text.size() || text[pos] != '/') return std::nullopt;
    ++pos;
    const auto month = readDigits(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos] != '/') return std::nullopt;
    ++pos;
    const auto year = readDigits(text, pos, 4, 4);
    // "0000" passes the four-digit test, so year zero is refused separately.
    if (!year || pos != text.size() || *year == 0) return std::nullopt;
    return makeDate(*year, *month, *day);
}

year_month_day addDays(year_month_day date, long days)
{
    // Counting in days carries over month ends and leap days: 28/02/2024 plus 2 gives 01/03/2024.
    return year_month_day{sys_days{date} + std::chrono::days{days}};
}

long daysBetween(year_month_day from, year_month_day to)
{
    return static_cast<long>((sys_days{to} - sys_days{from}).count());
}

std::string weekdayName(year_month_day date)
{
    static const std::array<const char*, 7> names = {"dimanche", "lundi",    "mardi", "mercredi",
                                                     "jeudi",    "vendredi", "samedi"};
    // c_encoding counts from Sunday as 0 to Saturday as 6, so the array must keep starting with
    // "dimanche".
    return names[weekday{sys_days{date}}.c_encoding()];
}

}  // namespace tess::dates
