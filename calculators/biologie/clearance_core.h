#pragma once
// Creatinine clearance by the formula of Cockcroft and Gault, and the two
// creatinine conversions between mg/l and µmol/l of the clearance page.

#include "common/rangemessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace tess::biologie {

enum class Sex { Homme, Femme };

// The factors of the page. They are not exact inverses (8.85 x 0.113 =
// 1.00005): each box converts only while it is the one being typed in.
inline constexpr double kMgPerLToUmolPerL = 8.85;
inline constexpr double kUmolPerLToMgPerL = 0.113;

struct CreatinineConversion {
    enum class Status {
        Empty,      // the source box is empty: the other box is emptied
        Converted,  // text holds the converted value, pattern "0.00"
        NotANumber, // warning kNotNumericWarning
    };
    Status status = Status::Empty;
    std::string text;
};
inline constexpr std::string_view kNotNumericWarning = "Inscrivez une valeur numérique !";

CreatinineConversion mgPerLToUmolPerL(std::string_view mgPerLText);
CreatinineConversion umolPerLToMgPerL(std::string_view umolPerLText);

struct ClearanceResult {
    bool valid = false;
    std::string error;         // French message when not valid
    float mlPerMinute = 0;     // single precision
    std::string text;          // "0.00" pattern: LblCl
};
inline constexpr std::string_view kDataError = "Une des données n'est pas sous  forme numérique !";

// The bounds of the boxes, wide enough for every adult or child the formula
// is used for: an age from 0 to 150 years (above 140 the clearance comes
// out negative and is shown as computed), a weight from 1 to 300 kg, a
// creatinine from 1 to 3000 µmol/l (about 0,1 to 340 mg/l, the highest
// values of end-stage kidney failure). A value outside them is refused with
// rangeMessage(); a creatinine of exactly 0, a division that cannot be
// made, keeps kDataError.
inline constexpr num::Range kAgeRange{0, 150, "L'âge", false, "ans"};
inline constexpr num::Range kWeightRange{1, 300, "Le poids", false, "kg"};
inline constexpr num::Range kCreatinineRange{1, 3000, "La créatininémie", true, "µmol/l"};

// CalculClairance on numbers, each within its range.
ClearanceResult calculClairance(double ageYears, double weightKg, double creatinineUmolPerL, Sex sex);

// The page's four boxes and the sex, as the window holds them.
struct ClearanceBoxes {
    std::string age;         // TxtA
    std::string weight;      // TxtP
    std::string creatMgPerL; // TxtC
    std::string creatUmolPerL; // TxtCm
    std::optional<Sex> sex;
    // The box the creatinine was typed in; the other one holds the page's
    // rounded conversion of it.
    enum class Unit { MgPerL, UmolPerL };
    Unit typedIn = Unit::UmolPerL;
};

struct ClearanceOutcome {
    enum class Status {
        Incomplete,  // a box is empty or no sex is chosen: nothing happens
        Invalid,     // message kDataError, result hidden
        Computed,    // result shown, clipboard replaced
    };
    Status status = Status::Incomplete;
    ClearanceResult result;
    std::string clipboard;  // LF between lines
};

ClearanceOutcome calculClairance(const ClearanceBoxes& boxes);

}  // namespace tess::biologie
