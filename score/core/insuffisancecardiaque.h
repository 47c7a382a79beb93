#pragma once
// Page 3: four-year risk of heart failure, the office point score of the
// Framingham cohort (Kannel 1999), with BMI for women only.

#include "score/core/sexe.h"

#include <array>
#include <optional>
#include <string>

namespace tess::score {

// Index of the chosen item of each list, or nothing while it has no choice;
// an index outside its list (for the sex) counts as no choice.
struct InsuffisanceEntree {
    Sexe sexe = Sexe::Femme;     // the men's points apply only to "Homme"
    std::optional<int> age;      // CboAgeIC, 0 "45-49" .. 9 "90-94"
    std::optional<int> imc;      // CboBMI, women only; ignored for a man
    std::optional<int> pas;      // CboPAS, items of the sex
    std::optional<int> frequence;  // CboFC, items of the sex
    std::optional<int> hvg;      // CboHVG, 0 "oui", 1 "non"
    std::optional<int> diabete;  // CboD, items of the sex
    std::optional<int> valvulopathie;  // CboV, 0 "oui", 1 "non"
    std::optional<int> coronaire;      // CboMC, 0 "oui", 1 "non"
};

struct InsuffisanceResultat {
    // PIC1..PIC8: age, BMI, pressure, heart rate, LVH, diabetes, valve
    // disease, coronary disease; missing when the item is (BMI always for a man).
    std::array<std::optional<int>, 8> points;
    int total = 0;
    // Present only when every item the sex requires is chosen. Totals above
    // the table's last row (30) stay in its top band, since the risk only
    // grows with the points.
    std::optional<std::string> risque;  // "<1 %", "1-10 %", "11-20 %", ">20 %"
};

InsuffisanceResultat CalculRIC(const InsuffisanceEntree& entree);

// Risk band for a sex and a complete total.
std::string bandeInsuffisance(Sexe sexe, int total);

}  // namespace tess::score
