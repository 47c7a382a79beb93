#pragma once
// Isotretinoin course: from the weight W (kg), the total dose T and the
// daily dose D (mg/kg), the doses in mg and the course length; from the
// days N since the start, the dose taken and what remains.
// W, T and D are singles, as the window stores them; their texts follow
// the way a single is written (7 significant digits), so 65 x 0.7 shows
// "45,5" and not the binary 45.4999992.

#include "common/dates.h"
#include "common/rangemessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tess::isotretinoin {

// --- Answers to the three input boxes ----------------------------------
struct Answer {
    bool valid = false;
    float value = 0;
    std::string error;  // French message when not valid
};
inline constexpr std::string_view kPointWarning = "Mettez une virgule, et non un point, pour les valeurs décimales !";

// The bounds of the three answers, far enough apart for every real course
// and close enough to catch a slip of the keyboard: a weight up to 300 kg;
// a total (cumulative) dose up to 300 mg/kg, twice the usual 150; a daily
// dose from 0,05 mg/kg (the lowest low-dose courses) to 2 mg/kg (the
// highest dose of the marketing authorisation). Outside them the answer is
// refused with rangeMessage(): the message gives the bounds.
inline constexpr num::Range kWeightRange{1, 300, "Le poids", false, "kg"};
inline constexpr num::Range kTotalDoseRange{1, 300, "La dose totale", true, "mg / kg"};
inline constexpr num::Range kDailyDoseRange{0.05, 2, "La dose quotidienne", true, "mg / kg"};

// Weight and total dose: a number within its range, decimal comma. A point
// is refused with kPointWarning.
Answer readWeight(std::string_view answer);
Answer readTotalDose(std::string_view answer);
// Daily dose in mg/kg: a "." in second place becomes "," ("0.7"); any
// other point is refused with kPointWarning ("10.5").
Answer readDailyDose(std::string_view answer);

// --- Texts ---------------------------------------------------------------
std::string weightText(float weightKg);      // LblP: "65 kg"
std::string singleMgText(float mg);          // "7800 mg"
std::string doubleMgText(double mg);         // "1365 mg", "-2047,5 mg"
std::string perKgText(float mgPerKg);        // "(120 mg / kg)"
std::string monthsAndDays(long long days);   // "5 mois et 21 jours"
std::string totalDoseText(float weightKg, float totalMgPerKg);  // LblDt: W x T, "7800 mg"

// --- The daily-dose box (TxtDq) ------------------------------------------
// The box text with " mg" appended when it is not empty and does not end
// with "mg".
std::string withMgUnit(std::string_view boxText);
// M: the number written in the box, without its trailing "mg".
std::optional<double> dailyMgOf(std::string_view boxText);
// The box text the window writes for W x D.
std::string dailyBoxText(float weightKg, float dailyMgPerKg);

// What a change of the box text recomputes (when T and D are not 0 and the
// box is not blank).
struct DailyDoseChange {
    bool recomputed = false;   // false: nothing to do
    std::string error;         // why the box cannot be used (M of 0, not a number)
    long long courseDays = 0;  // L
    std::string courseLength;  // LblDuree; empty when M cannot be used
    float dailyMgPerKg = 0;    // D = M / W rounded to two decimals
    std::string dailyPerKgText;  // LblDq
    // When recomputed, LblDa, LblDr, LblFait, LblReste and LblDebut are emptied.
};
DailyDoseChange dailyDoseChanged(float weightKg, float totalMgPerKg, float dailyMgPerKg, std::string_view boxText);

// --- Progress from the start date ----------------------------------------
// N: days from the start date to today, negative for a start in the future.
std::int32_t daysSinceStart(tess::dates::year_month_day start, tess::dates::year_month_day today);

struct Progress {
    std::string doseTaken;      // LblDa
    std::string doseRemaining;  // LblDr
    std::string elapsed;        // LblFait: "(1 mois et 0 jours)"
    std::string remaining;      // LblReste; empty when M rounds to 0 mg
};
Progress progress(float weightKg, float totalMgPerKg, double dailyMg, std::int32_t days);

// --- Calcul_Doses ----------------------------------------------------------
struct Doses {
    bool ran = false;  // false unless W, T and D are all different from 0
    std::string totalDose;       // LblDt
    std::string totalPerKg;      // LblDt1
    std::string dailyBox;        // TxtDq
    DailyDoseChange change;      // what the box change recomputed, if it changed
    std::string dailyPerKgText;  // LblDq, with D as the box change left it
    float dailyMgPerKg = 0;      // D afterwards
    Progress progress;
};
Doses calculDoses(float weightKg, float totalMgPerKg, float dailyMgPerKg, std::int32_t days,
                  std::string_view currentBoxText);

// --- Clipboard summary on closing, LF between lines ------------------------
struct SummaryTexts {
    std::string weight;         // LblP
    std::string totalDose;      // LblDt
    std::string totalPerKg;     // LblDt1
    std::string dailyBox;       // TxtDq
    std::string dailyPerKg;     // LblDq
    std::string courseLength;   // LblDuree
    std::string startDate;      // LblDebut
    std::string today;          // dd/mm/yyyy
    std::string doseTaken;      // LblDa
    std::string doseRemaining;  // LblDr
    std::string remaining;      // LblReste
};
std::string clipboardSummary(const SummaryTexts& texts);

}  // namespace tess::isotretinoin
