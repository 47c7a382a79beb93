/*
 * Computes the body-mass index with its weight class and ideal-weight band, types the morphology
 * from the waist-to-hip ratio, and composes the text of the summary. The functions share no state:
 * the caller carries the results of calculImc and typeObese into the next input struct. An index
 * comes first, because typeObese and updaterec compare it with the overweight threshold. Refused
 * input comes back as a French message with valid left false.
 */
#include "calculators/imc/imc_core.h"

#include "common/numbers.h"

#include <cmath>

namespace tess::imc {
namespace {

constexpr const char* kCrLf = "\r\n";

// Thresholds compared in single precision, as the window stores them.
constexpr float kManObese = 30.0f;
constexpr float kManOverweight = 25.0f;
constexpr float kManNormal = 20.0f;
constexpr float kWomanObese = 28.6f;
// The f suffix matters: 23.8 has no exact binary form, so a float index compared with the double
// 23.8 could fall on the other side of the threshold.
constexpr float kWomanOverweight = 23.8f;
constexpr float kWomanNormal = 19.0f;
constexpr float kWomanAndroidRatio = 0.8f;

// Empty or non-numeric text counts as 0, which can never pass the abdominal limit.
double waistValue(const std::string& waistText)
{
    if (waistText.empty()) return 0;
    return num::parseNumber(waistText).value_or(0);
}

// The limit itself is not obesity: a man at 102 cm gives false, at 102.5 cm true.
bool abdominalObesity(double waistCm, Sex sex) { return waistCm > (sex == Sex::Homme ? 102 : 88); }

}  // namespace

std::string poidsCaption(int weightKg) { return "Poids  : " + std::to_string(weightKg) + " kg"; }

std::string tailleCaption(int heightCm) { return "Taille  : " + std::to_string(heightCm) + " cm"; }

// Tested from the highest class down, so the order matters. The upper limits are strict and the
// lowest is inclusive: a man at exactly 25 or exactly 20 is "NORMAL".
std::string weightClassOf(float imc, Sex sex)
{
    const bool man = sex == Sex::Homme;
    if (imc > (man ? kManObese : kWomanObese)) return "OBESE";
    if (imc > (man ? kManOverweight : kWomanOverweight)) return "SURCHARGE";
    if (imc >= (man ? kManNormal : kWomanNormal)) return "NORMAL";
    return "MAIGRE";
}

ImcResult calculImc(const ImcInput& input)
{
    ImcResult result;
    if (input.weightKg <= 0 || input.heightCm <= 0) {
        result.error = "Le poids et la taille doivent être positifs.";
        return result;
    }
    const double heightM = input.heightCm / 100.0;
    result.squaredHeightM2 = num::toSingle(heightM * heightM);
    // Divides by the square already rounded to single, then rounds once more. For 64 kg and 160
    // cm, 64 / 2.56 gives 25, "NORMAL" for a man.
    result.imc = num::toSingle(input.weightKg / static_cast<double>(result.squaredHeightM2));
    result.imcText = num::format00_00(result.imc);
    result.weightClass = weightClassOf(result.imc, input.sex);

    const double s = result.squaredHeightM2;
    const bool man = input.sex == Sex::Homme;
    // Whole kilograms from the same rounded square: at 160 cm a man gets 51.2 and 64, shown as 51
    // and 64; a woman 48.64 and 60.928, shown as 49 and 61.
    result.idealLowKg = num::roundHalfEven(s * (man ? 20.0 : 19.0));
    result.idealHighKg = num::roundHalfEven(s * (man ? 25.0 : 23.8));
    result.idealLowText = std::to_string(result.idealLowKg);
    result.idealHighText = std::to_string(result.idealHighKg);
    result.valid = true;
    return result;
}

MeasurementEntry readMeasurement(std::string_view answer)
{
    MeasurementEntry entry;
    // The text is kept even when the entry is refused; cm then stays 0.
    entry.text = num::pointToComma(answer);
    const auto value = num::parseNumber(entry.text);
    if (!value) {
        entry.warning = std::string(kNotNumericWarning);
        return entry;
    }
    if (!kMeasurementRange.contains(*value)) {
        entry.warning = num::rangeMessage(kMeasurementRange);
        return entry;
    }
    entry.cm = *value;
    entry.valid = true;
    return entry;
}

MorphologyResult typeObese(const MorphologyInput& input)
{
    MorphologyResult result;
    const auto waist = num::parseNumber(input.waistText);
    const auto hip = num::parseNumber(input.hipText);
    if (!waist || !hip) {
        result.error = "Tour de taille ou de hanches non numérique.";
        return result;
    }
    if (*waist <= 0 || *hip <= 0) {
        result.error = "Les tours de taille et de hanches doivent être supérieurs à 0.";
        return result;
    }
    result.ratio = num::toSingle(*waist / *hip);
    // Two positive numbers can still give a quotient too large for a single.
    if (!std::isfinite(result.ratio)) {
        result.error = "Rapport taille/hanches impossible à calculer.";
        return result;
    }
    result.ratioText = num::format0_00(result.ratio);

    const bool man = input.sex == Sex::Homme;
    // Strict and in single precision: a woman with 96 / 120 = 0.8 is gynoid, while the double 0.8
    // would make her android.
    const bool android = man ? result.ratio > 1.0f : result.ratio > kWomanAndroidRatio;
    // The morphology counts an index exactly on the threshold as overweight.
    const bool overweight = man ? input.imc >= kManOverweight : input.imc >= kWomanOverweight;
    if (overweight) {
        result.type = android ? " Androïde" : " Gynoïde";
        result.risk = android ? " Risques cardio-vasculaires" : " Risques veineux et rhumatologiques";
        if (abdominalObesity(*waist, input.sex)) result.abdominalNotice = " Obésité abdominale";
    } else {
        result.type = android ? "Morphologie androïde" : "Morphologie gynoïde";
        result.risk = " Ni obèsité, ni surcharge";
    }
    result.valid = true;
    return result;
}

std::string updaterec(const SummaryInput& in)
{
    std::string text;
    if (in.chkPoids) text = in.poidsCaption;
    if (in.chkTaille) text += kCrLf + in.tailleCaption;
    if (in.chkIMC) text += kCrLf + ("Indice Masse Corporelle = " + in.imcText);
    if (in.chkConstit) text += kCrLf + ("Constitution =  " + in.weightClass);
    if (in.chkRapport) {
        text += kCrLf;
        text += in.ratioText.empty() ? "Rapport Taille/Hanches = indéterminé" : "Rapport Taille/Hanches = " + in.ratioText;
    }
    if (in.chkType) {
        text += kCrLf;
        const bool man = in.sex == Sex::Homme;
        // An index of 0 means none was computed, so it must not read as below overweight.
        const bool belowOverweight = in.imc > 0 && (man ? in.imc < kManOverweight : in.imc < kWomanOverweight);
        if (belowOverweight)
            text += "Ni obèsité, ni surcharge";
        else
            text += in.ratioText.empty() ? "Type obèsité = indéterminé" : "Type obèsité = " + in.morphologyType;
    }
    // Added once even when both boxes are checked, and decided by the waist alone, whatever the
    // index.
    if ((in.chkType || in.chkRapport) && abdominalObesity(waistValue(in.waistText), in.sex)) text += kCrLf + std::string("Obésité abdominale");
    return text;
}

}  // namespace tess::imc
