#pragma once
// Page 2: Framingham ten-year point score (ATP III tables, cholesterol in
// g/l), and the risk "recalibrated" by dividing the percentage by 1,5.

#include "score/core/sexe.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tess::score {

// Each item is the index of the chosen list item, or nothing while the list
// has no choice. An index outside its list counts as no choice.
struct FraminghamEntree {
    Sexe sexe = Sexe::Femme;           // the men's tables apply only to "Homme"
    std::optional<int> age;            // CboAge, 0 "20-34" .. 9 "75-79"
    std::optional<int> cholesterol;    // CboCT, 0 .. 4
    std::optional<int> hdl;            // CboHDL, 0 .. 3
    std::optional<int> tabac;          // CboT, 0 non-smoker, 1 smoker
    std::optional<int> pression;       // CboPA, 0 .. 4
    bool traitee = false;              // option "Traitée" chosen
};

struct FraminghamResultat {
    // Points of age, total cholesterol, HDL, smoking and pressure (P1..P5),
    // each missing when its item is (cholesterol and smoking also need the age).
    std::array<std::optional<int>, 5> points;
    int total = 0;  // sum of the points present
    // Both present only when all five items are chosen.
    std::optional<std::string> risque;           // "< 1 %", "10 %", "=>30 %"
    std::optional<std::string> risqueRecalibre;  // "<0,67 %", "6,67 %", "=>20,00 %"
};

FraminghamResultat CalculScoreRCV(const FraminghamEntree& entree);

// Ten-year risk text for a sex and a point total.
std::string risqueFramingham(Sexe sexe, int total);

// The risk text divided by 1,5, keeping its "<" or "=>" prefix. Empty when
// the text holds no number.
std::string recalibre(std::string_view risque);

}  // namespace tess::score
