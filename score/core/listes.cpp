/*
 * Holds the texts of the choice lists and hands each one out through a function, some of them
 * chosen by sex. The scoring code receives only the position of the chosen item, so order and
 * length are part of the calculation: moving, adding or removing an item changes points or must be
 * matched in the tables.
 */
#include "score/core/listes.h"

#include <array>

namespace tess::score::listes {
namespace {

using namespace std::string_view_literals;

// Ten items, as in the age tables of framingham.cpp, which also pairs them into decades by halving
// the index.
constexpr std::array kAgeFramingham{"20-34"sv, "35-39"sv, "40-44"sv, "45-49"sv, "50-54"sv,
                                    "55-59"sv, "60-64"sv, "65-69"sv, "70-74"sv, "75-79"sv};
constexpr std::array kCholesterolTotal{"<1,60"sv, "1,60-1,90"sv, "2,00-2,39"sv, "2,40-2,79"sv, ">2,80"sv};
constexpr std::array kCholesterolHdl{">0,60"sv, "0,50-0,59"sv, "0,40-0,49"sv, "<0,40"sv};
constexpr std::array kTabac{"Non fumeur"sv, "Fumeur"sv};
constexpr std::array kPressionSystolique{"<120"sv, "120-129"sv, "130-139"sv, "140-159"sv, ">160"sv};

// The index is the number of points: "45-49" scores 0 and "90-94" scores 9. The same holds for the
// BMI, pressure and heart-rate lists below.
constexpr std::array kAgeInsuffisance{"45-49"sv, "50-54"sv, "55-59"sv, "60-64"sv, "65-69"sv,
                                      "70-74"sv, "75-79"sv, "80-84"sv, "85-89"sv, "90-94"sv};
constexpr std::array kImc{"< 21"sv, "21-25"sv, "26-29"sv, "> 29"sv};
// "oui" must stay first: siOui gives the points to item 0.
constexpr std::array kOuiNon{"oui"sv, "non"sv};
constexpr std::array kPasHomme{"< 120"sv, "120-139"sv, "140-169"sv, "170-189"sv, "190-219"sv, "> 219"sv};
constexpr std::array kPasFemme{"< 140"sv, "140-209"sv, "> 209"sv};
constexpr std::array kFcHomme{"< 55"sv, "55-64"sv, "65-79"sv, "80-89"sv, "90-104"sv, "> 104"sv};
constexpr std::array kFcFemme{"<= 59"sv, "60-79"sv, "80-104"sv, "> 104"sv};
constexpr std::array kDiabeteHomme{"oui"sv, "non"sv};
// The order follows the women's diabetes points, 6, 2 and 0.
constexpr std::array kDiabeteFemme{"oui sans valvulopathie"sv, "oui avec valvulopathie"sv, "non"sv};

constexpr std::array kPressionArterielle{"140-159 / 90-99 mmHg"sv, "160-179 / 100-109 mmHg"sv,
                                         ">= 180 / 110 mmHg"sv};
constexpr std::array kNombreFacteurs{"0"sv, "1"sv, "2"sv, "3 ou plus"sv};
// The reverse order of kOuiNon, with "oui" at index 1; the two lists cannot be exchanged.
constexpr std::array kNonOui{"non"sv, "oui"sv};

}  // namespace

Items ageFramingham() { return kAgeFramingham; }
Items cholesterolTotal() { return kCholesterolTotal; }
Items cholesterolHdl() { return kCholesterolHdl; }
Items tabac() { return kTabac; }
Items pressionSystolique() { return kPressionSystolique; }

Items ageInsuffisance() { return kAgeInsuffisance; }
Items imc() { return kImc; }
Items ouiNon() { return kOuiNon; }
// The two arrays differ in length and so in type; each is made an Items to give the conditional a
// common type.
Items pasInsuffisance(Sexe sexe) { return sexe == Sexe::Homme ? Items{kPasHomme} : Items{kPasFemme}; }
Items frequenceCardiaque(Sexe sexe) { return sexe == Sexe::Homme ? Items{kFcHomme} : Items{kFcFemme}; }
Items diabeteInsuffisance(Sexe sexe)
{
    return sexe == Sexe::Homme ? Items{kDiabeteHomme} : Items{kDiabeteFemme};
}

Items pressionArterielle() { return kPressionArterielle; }
Items nombreFacteurs() { return kNombreFacteurs; }
Items nonOui() { return kNonOui; }

}  // namespace tess::score::listes
