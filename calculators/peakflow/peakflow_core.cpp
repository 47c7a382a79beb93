/*
 * Supplies the lists, table names, input checks and verdict of the peak-flow calculation, with no
 * dependency on the window. The category and the age position select a reference table, and the
 * height selects a row in it. The theoretical value found there and the measure then go to
 * inscritResultat, which returns an action for the display along with the text and colours. The
 * functions keep no state. Ages and heights travel as text, so their written form must match the
 * reference data exactly.
 */
#include "calculators/peakflow/peakflow_core.h"

#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace tess::peakflow {
namespace {

constexpr const char* kCrLf = "\r\n";
// Ages go up in steps of 5 from 15, so the last index, 14, stands for 85.
constexpr int kAgeCount = 15;

struct HeightRange {
    int first, last;
};

// Both bounds are included and listeTaille goes up by 5, so 160 to 190 gives 7 heights. The final
// return covers a value outside the enumeration.
HeightRange heightsOf(Category category)
{
    switch (category) {
    case Category::Homme: return {160, 190};
    case Category::Femme: return {150, 180};
    case Category::Enfant: return {100, 180};
    }
    return {160, 190};
}

}  // namespace

std::vector<std::string> ageEntries()
{
    std::vector<std::string> ages;
    for (int i = 0; i < kAgeCount; ++i) ages.push_back(std::to_string(i * 5 + 15));
    return ages;
}

std::string selectionTable(Category category, int ageIndex)
{
    if (category == Category::Enfant) return "ENF";
    // An index of -1, which a combo box reports when nothing is selected, gives an empty name.
    if (ageIndex < 0 || ageIndex >= kAgeCount) return {};
    std::string name = category == Category::Homme ? "H" : "F";
    // Must use the same formula as ageEntries: index 5 is age 40 in the list and "H40" or "F40"
    // here.
    name += std::to_string(ageIndex * 5 + 15);
    return name;
}

HeightList listeTaille(Category category, std::string_view previousHeight)
{
    HeightList list;
    const HeightRange range = heightsOf(category);
    for (int h = range.first; h <= range.last; h += 5) {
        // Taken before the push, the list's size is the index this height is about to receive. If
        // no height matches, chosenIndex keeps its initial value.
        if (std::to_string(h) == previousHeight) list.chosenIndex = static_cast<int>(list.heights.size());
        list.heights.push_back(std::to_string(h));
    }
    return list;
}

std::optional<std::string> theoreticalFor(const std::vector<ReferenceRow>& rows, std::string_view height)
{
    // Heights are compared as text, character for character, and the first matching row wins.
    for (const ReferenceRow& row : rows)
        if (row.taille == height) return row.dep;
    return std::nullopt;
}

std::optional<std::int32_t> readMeasured(std::string_view answer)
{
    const auto value = num::parseNumber(answer);
    // Zero is accepted; negative or unreadable answers are refused. A fraction is then rounded
    // half to even, so "412,5" gives 412.
    if (!value || *value < 0) return std::nullopt;
    const long long whole = num::roundHalfEven(*value);
    if (!num::isWholeConvertible(*value) || whole > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

Result inscritResultat(const ResultInput& in)
{
    Result result;
    if (in.measured.empty()) return result;  // Clear
    result.action = Result::Action::KeepAsIs;
    // The stored value is data, not typing: a decimal point there is a decimal
    // separator, never a thousands one.
    const auto theoretical = num::parseNumber(num::pointToComma(in.theoretical));
    const auto measured = num::parseNumber(in.measured);
    // A missing or zero theoretical value gives no percentage.
    if (!theoretical || *theoretical <= 0 || !measured) return result;

    // In double precision: the product cannot overflow as a 32-bit one would.
    result.percent = num::roundHalfEven(*measured * 100.0 / *theoretical);
    result.action = Result::Action::Show;

    // A child has no age entry that means anything: quote the category.
    const std::string age = in.category == Category::Enfant ? "< 15" : in.ageEntry;
    // The theoretical value is quoted as stored, not in the converted form used for the
    // calculation.
    result.text = std::string(kCrLf) + "Age = " + age + " ans" + "      " + "Taille = " + in.heightEntry + " cm" +
                  kCrLf + "DEP Théorique = " + in.theoretical + "     " + "DEP mesuré = " + in.measured + kCrLf +
                  "Le taux mesuré est à " + std::to_string(result.percent) + "% de la normale" + kCrLf;

    // The bands apply to the rounded percentage: 398 against 500 is 79.6, rounds to 80 and falls
    // in the "Tout va bien" band. The tests run from high to low, so each needs just its lower
    // bound.
    if (result.percent >= 100) {
        result.verdict = "Vraiment pas de problème !";
        result.background = {255, 255, 255};
        result.textColour = {0, 0, 0};
    } else if (result.percent >= 80) {
        result.verdict = "Tout va bien";
        result.background = {150, 255, 155};
        result.textColour = {0, 0, 255};
    } else if (result.percent >= 50) {
        result.verdict = "Attention !";
        result.background = {255, 200, 0};
        result.textColour = {0, 0, 255};
    } else {
        result.verdict = "DANGER  !!!";
        result.background = {255, 0, 0};
        result.textColour = {255, 255, 255};
    }
    result.text += result.verdict;
    return result;
}

}  // namespace tess::peakflow
