#pragma once
// SCORE2 (40 to 69 years) and SCORE2-OP (70 to 89 years), the ten-year risk
// of fatal and non-fatal cardiovascular disease of the European Society of
// Cardiology (2021), recalibrated to the patient's ESC risk region with the
// authors' full-precision scales; the category of the 2021 prevention
// guideline for apparently healthy people, by age band; the cholesterol
// units; and the reading of the page's typed values with their range
// messages.

#include "score/core/sexe.h"

#include <optional>
#include <string>
#include <string_view>

namespace tess::score {

enum class RegionRisque { Faible, Modere, Eleve, TresEleve };
enum class ModeleScore2 { Score2, Score2OP };
enum class CategorieScore2 { FaibleAModere, Eleve, TresEleve };
enum class UniteCholesterol { GrammesParLitre, MillimolesParLitre };

// Cholesterol: mmol/l = g/l x 2,586 (molar mass 386.65 g/mol).
inline constexpr double kMmolLParGL = 2.586;
double versMmolL(double valeur, UniteCholesterol unite);
double depuisMmolL(double mmolL, UniteCholesterol unite);

inline constexpr int kAgeMinimumScore2 = 40;
inline constexpr int kAgeScore2OP = 70;  // SCORE2-OP from this age on
inline constexpr int kAgeMaximumScore2 = 89;

struct Score2Entree {
    Sexe sexe = Sexe::Homme;
    int ageAns = 0;
    bool fumeur = false;
    double pasMmHg = 0;
    double cholesterolTotalMmolL = 0;
    double hdlMmolL = 0;
    RegionRisque region = RegionRisque::Faible;
};

ModeleScore2 modeleScore2(int ageAns);
// The recalibrated ten-year risk, in percent, of a patient without
// diabetes (the models are not meant for a diabetic patient).
double risqueScore2(const Score2Entree& entree);

// The thresholds of the patient's age band, in percent: below `eleve` low
// to moderate, from `eleve` high, from `tresEleve` very high.
struct SeuilsScore2 {
    double eleve;
    double tresEleve;
};
SeuilsScore2 seuilsScore2(int ageAns);
// The category of a risk as shown (rounded to one decimal), so that the
// figure and the words beside it never disagree ("5,0 %" is high, even
// when the unrounded risk was 4,96 %).
CategorieScore2 categorieScore2(int ageAns, double risqueAffichePourcent);

// The risk rounded to one decimal, halves away from zero, and its text
// with a decimal comma: "5,9 %".
double arrondiAuDixieme(double pourcent);
std::string texteRisque(double pourcent);

std::string_view libelleCategorie(CategorieScore2 categorie);  // "risque élevé"
std::string_view libelleRegion(RegionRisque region);          // "faible (France)"
std::string_view nomModele(ModeleScore2 modele);              // "SCORE2", "SCORE2-OP"
std::string_view libelleUnite(UniteCholesterol unite);        // "g/l", "mmol/l"

// What the page holds: the typed texts and the choices made.
struct SaisieScore2 {
    std::optional<Sexe> sexe;
    std::optional<bool> fumeur;
    std::optional<bool> diabete;
    std::string age, pas, cholesterolTotal, hdl;
    UniteCholesterol unite = UniteCholesterol::GrammesParLitre;
    RegionRisque region = RegionRisque::Faible;
};

// The fields a message can be about, in the page's order.
enum class ChampScore2 { Aucun, Age, Pas, CholesterolTotal, Hdl };

struct ResultatScore2 {
    enum class Etat {
        Incomplet,      // a choice or a field is missing: nothing to show
        Erreur,         // `message` names the bound of `champ`
        NonApplicable,  // diabetic patient: `message` says why, no figure
        Calcule,
    };
    Etat etat = Etat::Incomplet;
    ChampScore2 champ = ChampScore2::Aucun;
    std::string message;
    Score2Entree entree;
    ModeleScore2 modele = ModeleScore2::Score2;
    double risque = 0;          // percent, unrounded
    double risqueAffiche = 0;   // percent, one decimal
    CategorieScore2 categorie = CategorieScore2::FaibleAModere;
    SeuilsScore2 seuils{};
};

inline constexpr std::string_view kScore2NonApplicable =
    "Patient diabétique : SCORE2 ne s'applique pas (le risque du diabétique relève d'un autre modèle, "
    "SCORE2-Diabetes).";

// Reads the typed values (a typed field out of its bounds or unreadable is
// an error even while another field is still empty, so that the message
// comes as soon as the field is left), then computes.
ResultatScore2 evalueScore2(const SaisieScore2& saisie);

// The report copied at closing: the inputs with their units, the model,
// the region, the risk and the category, lines separated by LF; the empty
// text when there is no figure.
std::string rapportScore2(const SaisieScore2& saisie, const ResultatScore2& resultat);

}  // namespace tess::score
