#pragma once
// The glomerular filtration rate estimated by the CKD-EPI 2021 creatinine
// equation (no race term), from the sex, age and creatinine of the
// clearance page, and its KDIGO category. Adults only.

#include "calculators/biologie/clearance_core.h"

#include <string>
#include <string_view>

namespace tess::biologie {

inline constexpr std::string_view kEgfrTitle = "DFG estimé (CKD-EPI 2021)";
inline constexpr std::string_view kEgfrUnit = "ml/min/1,73 m²";
inline constexpr std::string_view kEgfrMinorReason = "non calculé avant 18 ans (équation de l'adulte)";
inline constexpr double kEgfrAdultAge = 18;
// The equation's own factor: creatinine mg/dl = µmol/l / 88.4 = mg/l / 10.
inline constexpr double kUmolPerLPerMgPerDl = 88.4;

// eGFR in ml/min/1.73 m² for a creatinine in mg/dl (> 0).
double ckdEpi2021(double ageYears, double creatinineMgPerDl, Sex sex);

enum class KdigoCategory { G1, G2, G3a, G3b, G4, G5 };
// The category of an eGFR: G1 >= 90, G2 60-89, G3a 45-59, G3b 30-44,
// G4 15-29, G5 < 15, each bound belonging to the higher category.
KdigoCategory kdigoCategory(double egfr);
std::string_view kdigoName(KdigoCategory category);        // "G3a"
std::string_view kdigoDescription(KdigoCategory category);  // "DFG légèrement diminué"

struct EgfrOutcome {
    enum class Status {
        Incomplete,  // no sex, age or creatinine yet: nothing shown
        Minor,       // under 18: no figure, reason kEgfrMinorReason
        Invalid,     // reason: the value that cannot be used
        Computed,
    };
    Status status = Status::Incomplete;
    std::string reason;       // Minor and Invalid
    double egfr = 0;          // as computed
    std::string text;         // one decimal, "91,7"
    KdigoCategory category = KdigoCategory::G1;  // of the value shown
    std::string categoryText; // "G1 (DFG normal ou élevé)"
    std::string clipboardLine;
};

// From the page's boxes: the creatinine of the box the practitioner typed
// in (`boxes.typedIn`), so that 10 mg/l and 88,4 µmol/l both give
// 1 mg/dl and not the page's rounded conversion.
EgfrOutcome estimateEgfr(const ClearanceBoxes& boxes);

}  // namespace tess::biologie
