/*
 * Turns the texts of the clearance page into an estimated filtration rate, its KDIGO category and
 * a line for the clipboard. estimateEgfr() checks the boxes one after the other and leaves at the
 * first that is missing or refused; then it brings the creatinine to mg/dl, applies the equation,
 * rounds the figure and looks up the category from the rounded text. One table serves both the
 * search by value and the names, and no state is kept between calls.
 */
#include "calculators/biologie/ckdepi_core.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace tess::biologie {
namespace {

struct Category {
    double lowest;  // the smallest eGFR of the category
    KdigoCategory category;
    std::string_view name;
    std::string_view description;
};
// The order matters: kdigoCategory() takes the first row whose bound is reached, so the bounds
// must go down. 52 fails 90 and 60 and stops at 45, G3a.
constexpr Category kCategories[] = {
    {90, KdigoCategory::G1, "G1", "DFG normal ou élevé"},
    {60, KdigoCategory::G2, "G2", "DFG légèrement diminué"},
    {45, KdigoCategory::G3a, "G3a", "DFG légèrement à modérément diminué"},
    {30, KdigoCategory::G3b, "G3b", "DFG modérément à sévèrement diminué"},
    {15, KdigoCategory::G4, "G4", "DFG sévèrement diminué"},
    {-INFINITY, KdigoCategory::G5, "G5", "insuffisance rénale terminale"},
};

// The result of the search is dereferenced unchecked: each enumerator must keep its row in the
// table.
const Category& categoryOf(KdigoCategory category)
{
    return *std::find_if(std::begin(kCategories), std::end(kCategories),
                         [category](const Category& c) { return c.category == category; });
}

// One decimal, always written: "91,7", "90,0".
std::string oneDecimal(double value)
{
    std::string text = num::formatPlain(value, 1);
    if (text.find(',') == std::string::npos) text += ",0";
    return text;
}

// The figure stays 0 and the texts empty; only the status and the reason are set.
EgfrOutcome refused(EgfrOutcome::Status status, std::string reason)
{
    EgfrOutcome outcome;
    outcome.status = status;
    outcome.reason = std::move(reason);
    return outcome;
}

}  // namespace

double ckdEpi2021(double ageYears, double creatinineMgPerDl, Sex sex)
{
    const bool femme = sex == Sex::Femme;
    const double kappa = femme ? 0.7 : 0.9;
    const double alpha = femme ? -0.241 : -0.302;
    const double ratio = creatinineMgPerDl / kappa;
    // min and max leave one power at 1, depending on the side of kappa. For a woman of 50 at 1
    // mg/dl the ratio is 1.43: the alpha term is 1, the other about 0.652, the age term 0.733, and
    // the result about 68.6.
    return 142 * std::pow(std::min(ratio, 1.0), alpha) * std::pow(std::max(ratio, 1.0), -1.200) *
           std::pow(0.9938, ageYears) * (femme ? 1.012 : 1.0);
}

KdigoCategory kdigoCategory(double egfr)
{
    for (const Category& c : kCategories)
        if (egfr >= c.lowest) return c.category;
    return KdigoCategory::G5;  // NaN
}

std::string_view kdigoName(KdigoCategory category) { return categoryOf(category).name; }

std::string_view kdigoDescription(KdigoCategory category) { return categoryOf(category).description; }

EgfrOutcome estimateEgfr(const ClearanceBoxes& boxes)
{
    const bool typedInMg = boxes.typedIn == ClearanceBoxes::Unit::MgPerL;
    const std::string& creatinineText = typedInMg ? boxes.creatMgPerL : boxes.creatUmolPerL;
    // Only the box typed in counts, and the weight is not needed.
    if (boxes.age.empty() || creatinineText.empty() || !boxes.sex) return {};

    const auto age = num::parseNumber(boxes.age);
    if (!age) return refused(EgfrOutcome::Status::Invalid, std::string(kDataError));
    // Checked before the adult limit, so that an age out of range is Invalid and not Minor; 17
    // passes here and is Minor at the next test.
    if (!kAgeRange.contains(*age)) return refused(EgfrOutcome::Status::Invalid, num::rangeMessage(kAgeRange));
    if (*age < kEgfrAdultAge) return refused(EgfrOutcome::Status::Minor, std::string(kEgfrMinorReason));

    const auto typed = num::parseNumber(creatinineText);
    if (!typed || *typed == 0) return refused(EgfrOutcome::Status::Invalid, std::string(kDataError));
    // Serves the range check only, as the bounds are in µmol/l: 10 mg/l gives 88.4. The equation
    // below starts again from the typed value.
    const double umolPerL = typedInMg ? *typed * kUmolPerLPerMgPerDl / 10 : *typed;
    if (!kCreatinineRange.contains(umolPerL))
        return refused(EgfrOutcome::Status::Invalid, num::rangeMessage(kCreatinineRange));

    EgfrOutcome outcome;
    outcome.status = EgfrOutcome::Status::Computed;
    outcome.egfr = ckdEpi2021(*age, typedInMg ? *typed / 10 : *typed / kUmolPerLPerMgPerDl, *boxes.sex);
    outcome.text = oneDecimal(outcome.egfr);
    // The category of the figure the practitioner reads: 89,96 is shown
    // "90,0" and is G1, never "90,0" beside G2.
    outcome.category = kdigoCategory(num::parseNumber(outcome.text).value_or(outcome.egfr));
    outcome.categoryText =
        std::string(kdigoName(outcome.category)) + " (" + std::string(kdigoDescription(outcome.category)) + ")";
    // For 68,6 this reads "DFG estimé (CKD-EPI 2021) = 68,6 ml/min/1,73 m², stade KDIGO G2".
    outcome.clipboardLine = std::string(kEgfrTitle) + " = " + outcome.text + " " + std::string(kEgfrUnit) +
                            ", stade KDIGO " + std::string(kdigoName(outcome.category));
    return outcome;
}

}  // namespace tess::biologie
