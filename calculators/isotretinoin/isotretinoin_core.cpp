/*
 * Turns the typed weight, total dose and daily dose of a course into the doses, durations and
 * texts a window displays. The read functions check one typed answer each and hand back either a
 * value or a French message. calculDoses is the main path: it builds the dose texts, calls
 * dailyDoseChanged when the daily box would receive a different text, then gives progress the mg
 * read back from that box. Nothing is stored between calls, so a caller that wants the adjusted
 * daily dose must take it from the returned Doses.
 */
#include "calculators/isotretinoin/isotretinoin_core.h"

#include "common/numbers.h"
#include "common/rangemessage.h"

#include <cmath>
#include <limits>

namespace tess::isotretinoin {
namespace {

constexpr std::string_view kNotNumeric = "Entrée non valide (non numérique) !";

// Checks run in the order point, number, range, and the first failure supplies the message. A
// weight typed as "400.5" therefore gets the point warning, not the range message. On failure
// valid stays false and value stays 0.
Answer readInRange(std::string_view text, const num::Range& range)
{
    Answer answer;
    if (text.find('.') != std::string_view::npos) {
        answer.error = std::string(kPointWarning);
        return answer;
    }
    const auto value = num::parseNumber(text);
    if (!value) {
        answer.error = std::string(kNotNumeric);
        return answer;
    }
    if (!range.contains(*value)) {
        answer.error = num::rangeMessage(range);
        return answer;
    }
    answer.value = num::toSingle(*value);
    answer.valid = true;
    return answer;
}

// Strips spaces and tabs only. The result is a view into the caller's characters, so it must not
// outlive them.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Tells whether value, once rounded, fits a signed 32-bit integer. For example 7800 mg at 0,000001
// mg a day makes 7 800 000 000 days, above 2 147 483 647, and is refused.
bool fitsInLong32(double value)
{
    const long long whole = num::roundHalfEven(value);
    return num::isWholeConvertible(value) && whole <= std::numeric_limits<std::int32_t>::max() &&
           whole >= std::numeric_limits<std::int32_t>::min();
}

}  // namespace

Answer readWeight(std::string_view answer) { return readInRange(answer, kWeightRange); }

Answer readTotalDose(std::string_view answer) { return readInRange(answer, kTotalDoseRange); }

Answer readDailyDose(std::string_view answer)
{
    // A copy is needed because a string_view cannot be written through. Just the character at
    // index 1 is replaced, so "1.5.2" becomes "1,5.2" and readInRange still refuses it for the
    // second point.
    std::string text(answer);
    if (text.size() >= 2 && text[1] == '.') text[1] = ',';
    return readInRange(text, kDailyDoseRange);
}

std::string weightText(float weightKg) { return num::formatSingle(weightKg) + " kg"; }

std::string singleMgText(float mg) { return num::formatSingle(mg) + " mg"; }

std::string doubleMgText(double mg) { return num::formatDouble(mg) + " mg"; }

namespace {

// Texts in brackets are built by appending: GCC 12 warns falsely (-Wrestrict)
// on a literal followed by a temporary string.
std::string inBrackets(const std::string& text)
{
    std::string out = "(";
    out += text;
    out += ")";
    return out;
}

}  // namespace

std::string perKgText(float mgPerKg) { return inBrackets(num::formatSingle(mgPerKg) + " mg / kg"); }

std::string monthsAndDays(long long days)
{
    // A month counts as a fixed 30 days, whatever the calendar: 171 days give 5 months and 171 -
    // 150 = 21 days.
    return std::to_string(num::divTrunc(days, 30)) + " mois et " + std::to_string(num::remTrunc(days, 30)) + " jours";
}

std::string totalDoseText(float weightKg, float totalMgPerKg)
{
    // The product is formed in double and rounded to single once, which is the value
    // dailyDoseChanged and progress also start from.
    return singleMgText(num::toSingle(static_cast<double>(weightKg) * totalMgPerKg));
}

std::string withMgUnit(std::string_view boxText)
{
    std::string text(boxText);
    if (!text.empty() && !text.ends_with("mg")) text += " mg";
    return text;
}

std::optional<double> dailyMgOf(std::string_view boxText)
{
    std::string_view text = trimmed(boxText);
    // The unit is removed after trimming, so trailing blanks do not hide it. In "45,5 mg" the
    // space before the unit remains, and num::parseNumber receives "45,5 ".
    if (text.ends_with("mg")) text.remove_suffix(2);
    return num::parseNumber(text);
}

std::string dailyBoxText(float weightKg, float dailyMgPerKg)
{
    return singleMgText(num::toSingle(static_cast<double>(weightKg) * dailyMgPerKg));
}

DailyDoseChange dailyDoseChanged(float weightKg, float totalMgPerKg, float dailyMgPerKg, std::string_view boxText)
{
    DailyDoseChange change;
    // Nothing to recompute: recomputed stays false and error empty, which callers can tell apart
    // from a box that cannot be used.
    if (totalMgPerKg == 0 || dailyMgPerKg == 0 || trimmed(boxText).empty()) return change;
    change.recomputed = true;
    // The incoming dose is stored first so that both error returns below still hand back a usable
    // D.
    change.dailyMgPerKg = dailyMgPerKg;
    const auto dailyMg = dailyMgOf(boxText);
    // Guards the two divisions below, by the daily mg and by the weight.
    if (!dailyMg || *dailyMg <= 0 || weightKg <= 0) {
        change.error = "La dose quotidienne doit être un nombre de mg supérieur à 0 !";
        return change;
    }
    // The total the GP reads in LblDt is the single-precision W x T: the
    // length is computed from that very total, so a tie rounds the same way
    // as the dose shown.
    const double totalMg = num::toSingle(static_cast<double>(weightKg) * totalMgPerKg);
    const double courseDays = totalMg / *dailyMg;
    if (!fitsInLong32(courseDays)) {
        change.error = "Durée du traitement impossible à calculer.";
        return change;
    }
    // With 65 kg, 120 mg/kg and a box of "50 mg", 7800 / 50 = 156 days, shown as 5 months and 6
    // days.
    change.courseDays = num::roundHalfEven(courseDays);
    change.courseLength = monthsAndDays(change.courseDays);
    // D is derived again from the box, so it follows a dose typed in mg: 50 / 65 = 0.769 becomes
    // 0.77.
    change.dailyMgPerKg = num::toSingle(num::roundHalfEvenTo(*dailyMg / weightKg, 2));
    change.dailyPerKgText = perKgText(change.dailyMgPerKg);
    return change;
}

std::int32_t daysSinceStart(tess::dates::year_month_day start, tess::dates::year_month_day today)
{
    return static_cast<std::int32_t>(tess::dates::daysBetween(start, today));
}

Progress progress(float weightKg, float totalMgPerKg, double dailyMg, std::int32_t days)
{
    Progress p;
    const double taken = days * dailyMg;
    const double total = num::toSingle(static_cast<double>(weightKg) * totalMgPerKg);
    // Not clamped: with a start date in the future, days is negative and more than the total
    // remains; once more than the total has been taken, the remainder is negative.
    const double left = total - taken;
    p.doseTaken = doubleMgText(taken);
    p.doseRemaining = doubleMgText(left);
    p.elapsed = inBrackets(monthsAndDays(days));
    // Both rounded to whole mg before the whole division; a daily dose that
    // rounds to 0 mg leaves the time remaining empty.
    if (fitsInLong32(left) && fitsInLong32(dailyMg) && num::roundHalfEven(dailyMg) != 0) {
        // With 7800 mg in total, 45.5 mg a day and 30 days, 6435 mg remain. The daily dose rounds
        // to 46, and 6435 / 46 gives 139 whole days, or 4 months and 19 days.
        const long long daysLeft = num::divTrunc(num::roundHalfEven(left), num::roundHalfEven(dailyMg));
        p.remaining = inBrackets(monthsAndDays(daysLeft));
    }
    return p;
}

Doses calculDoses(float weightKg, float totalMgPerKg, float dailyMgPerKg, std::int32_t days,
                  std::string_view currentBoxText)
{
    Doses doses;
    if (weightKg == 0 || totalMgPerKg == 0 || dailyMgPerKg == 0) return doses;
    doses.ran = true;
    doses.totalDose = totalDoseText(weightKg, totalMgPerKg);
    doses.totalPerKg = perKgText(totalMgPerKg);
    doses.dailyBox = dailyBoxText(weightKg, dailyMgPerKg);
    doses.dailyMgPerKg = dailyMgPerKg;
    // An identical text counts as no change: change then keeps its defaults and has no course
    // length to show.
    if (doses.dailyBox != currentBoxText) {
        doses.change = dailyDoseChanged(weightKg, totalMgPerKg, dailyMgPerKg, doses.dailyBox);
        // D comes back rounded to two decimals: 60 kg at 0.125 mg/kg gives a box of "7,5 mg" and a
        // D of 0.12. This must happen before the per-kg text is built from D.
        if (doses.change.recomputed && doses.change.error.empty()) doses.dailyMgPerKg = doses.change.dailyMgPerKg;
    }
    doses.dailyPerKgText = perKgText(doses.dailyMgPerKg);
    // The daily dose is read back from the box text rather than multiplied again, so progress uses
    // the figure on display. An unreadable box counts as 0 mg, which leaves the remaining time
    // empty.
    doses.progress = progress(weightKg, totalMgPerKg, dailyMgOf(doses.dailyBox).value_or(0), days);
    return doses;
}

std::string clipboardSummary(const SummaryTexts& t)
{
    // The texts already carry their units and brackets, so just labels and separators are added.
    // An empty text leaves its label in place with nothing after it.
    return "Poids = " + t.weight + "\n" + "Dose totale = " + t.totalDose + " " + t.totalPerKg + "\n" +
           "Dose quotienne = " + t.dailyBox + " " + t.dailyPerKg + "\n" + "Durée du traitement = " + t.courseLength +
           "\n" + "Traitement débuté le " + t.startDate + "\n" + "\n" + "A ce jour : " + t.today + "\n" +
           "Dose administrée = " + t.doseTaken + "\n" + "Dose restante = " + t.doseRemaining + "  " + t.remaining;
}

}  // namespace tess::isotretinoin
