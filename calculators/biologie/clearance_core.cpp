/*
 * Converts creatinine between the page's two units and computes the Cockcroft and Gault clearance.
 * The overload taking the boxes parses them, hands the numbers to the numeric overload, which
 * checks the ranges and computes, and then builds the clipboard text, adding the CKD-EPI line when
 * that estimate exists. Failures come back as a status or a message in the result.
 */
#include "calculators/biologie/clearance_core.h"

#include "calculators/biologie/ckdepi_core.h"

#include "common/numbers.h"

#include <cmath>
#include <utility>

namespace tess::biologie {
namespace {

CreatinineConversion convert(std::string_view text, double factor)
{
    CreatinineConversion conversion;
    if (text.empty()) return conversion;
    const auto value = num::parseNumber(text);
    if (!value) {
        conversion.status = CreatinineConversion::Status::NotANumber;
        return conversion;
    }
    // "10" mg/l times 8.85 gives 88.5 µmol/l.
    conversion.text = num::format0_00(*value * factor);
    if (conversion.text.empty()) {  // beyond what a double holds
        conversion.status = CreatinineConversion::Status::NotANumber;
        return conversion;
    }
    conversion.status = CreatinineConversion::Status::Converted;
    return conversion;
}

}  // namespace

CreatinineConversion mgPerLToUmolPerL(std::string_view mgPerLText) { return convert(mgPerLText, kMgPerLToUmolPerL); }

CreatinineConversion umolPerLToMgPerL(std::string_view umolPerLText)
{
    return convert(umolPerLText, kUmolPerLToMgPerL);
}

ClearanceResult calculClairance(double ageYears, double weightKg, double creatinineUmolPerL, Sex sex)
{
    ClearanceResult result;
    // Set in advance, so that a return without a message of its own reports the data error.
    result.error = std::string(kDataError);
    // Must come before the ranges, which start at 1 and would give 0 the range message.
    if (creatinineUmolPerL == 0) return result;
    // The first value out of range, in this order, decides the message.
    for (const auto& [value, range] : {std::pair{ageYears, kAgeRange}, std::pair{weightKg, kWeightRange},
                                       std::pair{creatinineUmolPerL, kCreatinineRange}}) {
        if (!range.contains(value)) {
            result.error = num::rangeMessage(range);
            return result;
        }
    }

    const float k = sex == Sex::Homme ? 1.24f : 1.04f;
    // Each step is rounded to single precision; merging them could change the last digit shown. A
    // man of 40, 70 kg, at 88.5 µmol/l: 100, then 8680, then 98.08.
    float c = num::toSingle(140 - ageYears);
    c = num::toSingle(weightKg * c * k);
    c = num::toSingle(c / creatinineUmolPerL);
    if (!std::isfinite(c)) return result;

    result.mlPerMinute = c;
    result.text = num::format0_00(c);
    result.error.clear();
    result.valid = true;
    return result;
}

ClearanceOutcome calculClairance(const ClearanceBoxes& boxes)
{
    ClearanceOutcome outcome;
    if (boxes.age.empty() || boxes.weight.empty() || boxes.creatMgPerL.empty() || !boxes.sex) return outcome;

    const auto age = num::parseNumber(boxes.age);
    const auto weight = num::parseNumber(boxes.weight);
    const auto creatinine = num::parseNumber(boxes.creatUmolPerL);
    // Holds for both failures below, unreadable numbers and values the formula refuses; Computed
    // replaces it only after success.
    outcome.status = ClearanceOutcome::Status::Invalid;
    if (!age || !weight || !creatinine) {
        outcome.result.error = std::string(kDataError);
        return outcome;
    }
    outcome.result = calculClairance(*age, *weight, *creatinine, *boxes.sex);
    if (!outcome.result.valid) return outcome;

    outcome.status = ClearanceOutcome::Status::Computed;
    // The boxes are copied as typed. The mg/l text is quoted here although the formula used the
    // µmol/l box.
    outcome.clipboard = boxes.age + " ans " + "\n" + boxes.weight + " kgs" + "\n" + "Créatininémie = " +
                        boxes.creatMgPerL + " mg/litre" + "\n" + "Clairance de la créatinine = " +
                        outcome.result.text + " " + "ml / minute";
    // The estimated filtration rate after the four lines, when it is shown.
    const EgfrOutcome egfr = estimateEgfr(boxes);
    // Under 18 the estimate is Minor: the clearance is still copied, without this line.
    if (egfr.status == EgfrOutcome::Status::Computed) outcome.clipboard += "\n" + egfr.clipboardLine;
    return outcome;
}

}  // namespace tess::biologie
