/*
 * Computes what the window shows: the index and its category, the fitness check, the reading of a
 * typed count and the chronometer text. It keeps no state between calls. In assess, calculRD gives
 * the index and isUnfit decides from the captions; an unfit pulse replaces summary and category by
 * fixed texts. readCount turns a typed count into captions and a slider value, which the window
 * later hands back to assess.
 */
#include "calculators/ruffier/ruffier_core.h"

#include "common/numbers.h"
#include "common/rangemessage.h"

#include <cmath>

namespace tess::ruffier {
namespace {

constexpr const char* kCrLf = "\r\n";

// A pulse counted over 15 seconds.
constexpr num::Range kCountRange{0, 100, "Le pouls compté sur 15 secondes", false, ""};

struct RowLimits {
    double fitLow;   // below: unfit
    double fitHigh;  // above: unfit
    int sliderBelow; // slider for a count below the limits
    int sliderAbove;
};

// Both limits still count as fit: 45 and 120 pass for P1. The slider values lie 5 beyond them, so
// a rate taken from the slider alone is judged unfit too.
RowLimits limitsOf(Row row)
{
    switch (row) {
    case Row::P1: return {45, 120, 40, 125};
    case Row::P2: return {70, 170, 65, 175};
    case Row::P3: return {50, 130, 45, 135};
    }
    return {45, 120, 40, 125};
}

// A caption that is not a number counts as unfit. Those of P2 and P3 can start with a space, so
// parseNumber has to accept one.
bool outside(const std::string& caption, Row row)
{
    const auto rate = num::parseNumber(caption);
    if (!rate) return true;
    const RowLimits limits = limitsOf(row);
    return *rate < limits.fitLow || *rate > limits.fitHigh;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

IndexResult calculRD(int p1, int p2, int p3)
{
    IndexResult result;
    // Whole-number subtractions and product, floating division.
    result.index = ((p2 - 70) + (p3 - p1) * 2) / 10.0;
    result.indexText = num::format0_00(result.index);
    // Each bound belongs to the better class: 8 is Moyen, 6 is Bon, 3 is Excellent. 80, 60 and 30
    // divide by 10.0 exactly, so rounding cannot upset these tests. A negative index is Excellent
    // as well.
    if (result.index > 8)
        result.category = "Mauvais";
    else if (result.index > 6)
        result.category = "Moyen";
    else if (result.index > 3)
        result.category = "Bon";
    else
        result.category = "Excellent !";
    return result;
}

std::string rateCaption(Row row, int sliderValue)
{
    const std::string value = std::to_string(sliderValue);
    return row == Row::P1 ? value : " " + value;
}

// Halves go to the even number: 70 / 4 = 17.5 gives 18, and 74 / 4 = 18.5 gives 18 too.
std::string countCaption(int sliderValue) { return "4 x " + std::to_string(num::roundHalfEven(sliderValue / 4.0)); }

std::string updateResult(const Captions& c)
{
    return std::string(kCrLf) + "Pouls au repos : " + c.rp1 + kCrLf + "Pouls après 30 flexions : " + c.rp2 + kCrLf +
           "Pouls en récupèration : " + c.rp3 + kCrLf + "Indice de Ruffier Dickson : " + c.index + kCrLf +
           "CATEGORIE : " + c.category;
}

bool isUnfit(const Captions& c) { return outside(c.rp1, Row::P1) || outside(c.rp2, Row::P2) || outside(c.rp3, Row::P3); }

Display assess(int p1, int p2, int p3, const std::string& rp1, const std::string& rp2, const std::string& rp3)
{
    const IndexResult index = calculRD(p1, p2, p3);
    Captions captions{rp1, rp2, rp3, index.indexText, index.category};
    Display display;
    display.unfit = isUnfit(captions);
    // indexText is not filled in here, so the index computed above is not passed on.
    if (display.unfit) {
        display.summary = std::string(kUnfitSummary);
        display.category = std::string(kUnfitCategory);
    } else {
        display.summary = updateResult(captions);
        display.indexText = index.indexText;
        display.category = index.category;
    }
    return display;
}

CountEntry readCount(Row row, std::string_view answer)
{
    CountEntry entry;
    const std::string typed(answer);
    const auto count = num::parseNumber(typed);
    // A sign is refused anywhere in the text, so +17 gets the same error as a word.
    if (!count || typed.find_first_of("+-") != std::string::npos) {
        entry.error = "Le pouls compté sur 15 secondes doit être un nombre !";
        return entry;
    }
    if (!kCountRange.contains(*count)) {
        entry.error = num::rangeMessage(kCountRange);
        return entry;
    }
    const RowLimits limits = limitsOf(row);
    entry.ratePerMinute = *count * 4;
    entry.typedCountCaption = "4 x " + trimmed(typed);
    if (entry.ratePerMinute < limits.fitLow) {
        entry.sliderValue = limits.sliderBelow;
        entry.typedCaptionStays = true;
    } else if (entry.ratePerMinute > limits.fitHigh) {
        entry.sliderValue = limits.sliderAbove;
        entry.typedCaptionStays = true;
    } else {
        entry.sliderValue = static_cast<int>(num::roundHalfEven(entry.ratePerMinute));
    }
    // Made from the typed rate, not from the slider: 35 for P1 gives 140 while sliderValue is 125.
    entry.rateCaption = num::formatDouble(entry.ratePerMinute);
    entry.valid = true;
    return entry;
}

ChronoTick chronoElapsed(long long elapsedSeconds)
{
    constexpr long long lastShown = 45;
    // A start later than now, as after the clock is set back, counts as 0.
    if (elapsedSeconds < 0) elapsedSeconds = 0;
    if (elapsedSeconds > lastShown) return {"Ouf !!!", true};
    return {std::to_string(elapsedSeconds), false};
}

ChronoTick chronoTick(int startSecondOfDay, int nowSecondOfDay)
{
    constexpr int secondsPerDay = 24 * 60 * 60;
    // The remainder keeps the sign of the difference: from second 86390 to second 20 across
    // midnight it is -86370, and adding 86400 gives 30.
    int elapsed = (nowSecondOfDay - startSecondOfDay) % secondsPerDay;
    if (elapsed < 0) elapsed += secondsPerDay;
    return chronoElapsed(elapsed);
}

}  // namespace tess::ruffier
