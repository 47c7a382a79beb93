#pragma once
// The thirteen French public holidays of a year, the movable feasts
// computed from Easter Sunday.

#include "common/dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace tess::holidays {

// DatePaques: Easter Sunday of a Gregorian year by the anonymous
// computation, in whole numbers. Years before the reform of 1582 get the
// same formula. Years outside 1 to 32767 (a 16-bit whole number) give
// nothing.
std::optional<tess::dates::year_month_day> datePaques(int year);

// JoursFeries: the thirteen entries, each ending with ";". The year is the
// text typed: exactly four digits, 0001 to 9999; anything else (letters,
// "20,5", "0000") gives nothing, so the window shows no list.
std::optional<std::string> joursFeries(std::string_view yearText);

// The message of the holidays dialogue for an answer, or nothing when the
// answer gives no list: "Liste des 13 jours fériés de l'année 2024 :", two
// line feeds, then each entry followed by a line feed, the empty piece
// after the last ";" included.
std::optional<std::string> holidaysMessage(std::string_view answer);

}  // namespace tess::holidays
