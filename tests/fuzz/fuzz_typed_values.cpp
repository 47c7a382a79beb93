// The numbers and dates a practitioner types. Each reader accepts exactly
// the texts of its rule (checked here by a plain reading of the rule), and
// gives the value the C library reads from the same digits; what the
// programs write (the "0.00" pattern, plain decimals, dd/mm/yyyy) reads
// back as the value written.

#include "tests/fuzz/fuzzcheck.h"

#include "common/dates.h"
#include "common/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

using namespace tess;

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }

std::string_view sansBlancs(std::string_view t)
{
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

// The rule of typed numbers: sign, digits with at most one comma, at least
// one digit. Gives the text with a point for strtod, or nothing.
std::optional<std::string> selonLaRegle(std::string_view texte)
{
    std::string_view t = sansBlancs(texte);
    std::string c;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        if (t.front() == '-') c += '-';
        t.remove_prefix(1);
    }
    int virgules = 0, chiffres = 0;
    for (const char x : t) {
        if (x >= '0' && x <= '9') { ++chiffres; c += x; }
        else if (x == ',' && virgules++ == 0) c += '.';
        else return std::nullopt;
    }
    if (chiffres == 0) return std::nullopt;
    return c;
}

void nombre(std::string_view texte)
{
    const auto lu = num::parseNumber(texte);
    const auto regle = selonLaRegle(texte);
    if (!regle) {
        FUZZ_CHECK(!lu);
    } else {
        errno = 0;
        const double attendu = std::strtod(regle->c_str(), nullptr);
        // Beyond what a double holds, either way is right: refused or not.
        if (errno != ERANGE) {
            FUZZ_CHECK(lu.has_value());
            FUZZ_CHECK(*lu == attendu || (std::isnan(*lu) && std::isnan(attendu)));
        }
    }
    if (!lu) return;
    const double v = *lu;
    FUZZ_CHECK(std::isfinite(v));

    const std::string deux = num::format0_00(v);
    const auto relu = num::parseNumber(deux);
    FUZZ_CHECK(relu.has_value());
    FUZZ_CHECK(deux.size() >= 4 && deux[deux.size() - 3] == ',');
    FUZZ_CHECK(std::fabs(*relu - v) <= 0.005 + std::fabs(v) * 1e-15);
    const std::string z = num::format00_00(v);
    FUZZ_CHECK(num::parseNumber(z) == relu);

    const std::string plain = num::formatPlain(v);
    const auto reluPlain = num::parseNumber(plain);
    FUZZ_CHECK(reluPlain.has_value());
    FUZZ_CHECK(std::fabs(*reluPlain - v) <= std::max(std::fabs(v) * 1e-14, 1e-15));
    const std::string simple = num::formatSingle(num::toSingle(v));
    if (std::isfinite(num::toSingle(v))) FUZZ_CHECK(num::parseNumber(simple).has_value());

    if (num::isWholeConvertible(v)) FUZZ_CHECK(std::fabs(double(num::roundHalfEven(v)) - v) <= 0.5);
    const std::string virgules = num::pointToComma(texte);
    FUZZ_CHECK(virgules.size() == texte.size() && virgules.find('.') == std::string::npos);
}

bool chiffres(std::string_view t, std::size_t min, std::size_t max)
{
    if (t.size() < min || t.size() > max) return false;
    for (const char c : t) if (c < '0' || c > '9') return false;
    return true;
}

void date(std::string_view texte)
{
    const auto lue = dates::parseDate(texte);
    // The rule: D/M/YYYY, one or two digits, four for the year, blanks
    // around only, a date of the calendar.
    const std::string_view t = sansBlancs(texte);
    const std::size_t a = t.find('/'), b = a == std::string_view::npos ? a : t.find('/', a + 1);
    std::optional<std::chrono::year_month_day> attendue;
    if (b != std::string_view::npos) {
        const auto j = t.substr(0, a), m = t.substr(a + 1, b - a - 1), y = t.substr(b + 1);
        if (chiffres(j, 1, 2) && chiffres(m, 1, 2) && chiffres(y, 4, 4)) {
            const std::chrono::year_month_day d{std::chrono::year{std::atoi(std::string(y).c_str())},
                                                std::chrono::month(unsigned(std::atoi(std::string(m).c_str()))),
                                                std::chrono::day(unsigned(std::atoi(std::string(j).c_str())))};
            if (d.ok() && d.year() >= std::chrono::year{1}) attendue = d;
        }
    }
    FUZZ_CHECK(lue == attendue);
    if (!lue) return;
    const std::string ecrite = dates::formatDate(*lue);
    FUZZ_CHECK(ecrite.size() == 10 && dates::parseDate(ecrite) == lue);
    FUZZ_CHECK(dates::makeDate(int(lue->year()), int(unsigned(lue->month())), int(unsigned(lue->day()))) == lue);
    for (const long n : {-400000L, -366L, -1L, 0L, 1L, 280L, 100000L}) {
        const auto plus = dates::addDays(*lue, n);
        FUZZ_CHECK(dates::daysBetween(*lue, plus) == n);
        FUZZ_CHECK(dates::addDays(plus, -n) == *lue);
    }
    FUZZ_CHECK(!dates::weekdayName(*lue).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    nombre(texte);
    date(texte);
    return 0;
}
