#pragma once
// Body-mass index, weight class, ideal-weight band, waist-to-hip
// morphology and the summary of the body-mass-index window.
// Single-precision steps are kept where the window stores singles: they
// decide the class at the thresholds (64 kg for 160 cm is exactly 25).

#include "common/rangemessage.h"

#include <string>
#include <string_view>

namespace tess::imc {

enum class Sex { Homme, Femme };

// Captions of the two sliders: "Poids  : 60 kg", "Taille  : 160 cm".
std::string poidsCaption(int weightKg);
std::string tailleCaption(int heightCm);

struct ImcInput {
    int weightKg = 60;
    int heightCm = 160;
    Sex sex = Sex::Homme;
};

struct ImcResult {
    bool valid = false;
    std::string error;          // why not valid, in French
    float squaredHeightM2 = 0;  // S, single precision
    float imc = 0;              // single precision
    std::string imcText;        // "00.00" pattern: LblIMCresult
    std::string weightClass;    // "OBESE", "SURCHARGE", "NORMAL", "MAIGRE": txtIMC
    long long idealLowKg = 0;
    long long idealHighKg = 0;
    std::string idealLowText;   // LblP1
    std::string idealHighText;  // LblP2
};

// CalculIMC.
ImcResult calculImc(const ImcInput& input);

// The weight class of an index, compared in single precision.
std::string weightClassOf(float imc, Sex sex);

struct MorphologyInput {
    std::string waistText;  // as typed, decimal comma
    std::string hipText;
    float imc = 0;  // 0 while no index has been computed
    Sex sex = Sex::Homme;
};

struct MorphologyResult {
    bool valid = false;
    std::string error;      // why the ratio cannot be computed, in French
    float ratio = 0;        // single precision
    std::string ratioText;  // "0.00" pattern: LblRapport2
    std::string type;       // Lblcomm1
    std::string risk;       // Lblcomm2
    std::string abdominalNotice;  // LblOA, empty when none
};

// TypeObese. Waist and hip must be positive numbers; a hip of 0 gives an
// invalid result (the ratio has no meaning) that the window shows as
// "indéterminé" rather than a division by zero.
MorphologyResult typeObese(const MorphologyInput& input);

// Reads a waist or hip answer: "." becomes "," first, as the input box does.
// A measurement must be a number within kMeasurementRange, from the waist
// of a small child to beyond the largest adult (a hip of 0 would leave the
// ratio without meaning); otherwise the entry is refused with a warning.
inline constexpr num::Range kMeasurementRange{10, 300, "La mesure", true, "cm"};
struct MeasurementEntry {
    bool valid = false;
    std::string warning;  // kNotNumericWarning or rangeMessage(kMeasurementRange)
    std::string text;     // the entry with a decimal comma
    double cm = 0;
};
MeasurementEntry readMeasurement(std::string_view answer);
inline constexpr std::string_view kNotNumericWarning = "Entrée non valide (non numérique) !";

struct SummaryInput {
    // The six check boxes.
    bool chkPoids = false;
    bool chkTaille = false;
    bool chkIMC = false;
    bool chkConstit = false;
    bool chkRapport = false;
    bool chkType = false;
    std::string poidsCaption;   // LblPoids
    std::string tailleCaption;  // LblTaille
    std::string imcText;        // LblIMCresult
    std::string weightClass;    // txtIMC
    std::string ratioText;      // LblRapport2, empty when no ratio
    std::string morphologyType; // Lblcomm1
    std::string waistText;      // empty counts as 0
    float imc = 0;
    Sex sex = Sex::Homme;
};

// updaterec: the summary, lines separated by CR LF.
std::string updaterec(const SummaryInput& input);

}  // namespace tess::imc
