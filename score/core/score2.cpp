/*
 * Computes a ten-year cardiovascular risk from typed texts and choices. evalueScore2 reads and
 * checks each field, converts cholesterol to mmol/l, then picks one of two models by age; the
 * model gives a raw risk, which a pair of scales for the region and sex recalibrates. The category
 * comes from the rounded risk and the thresholds of the age band. rapportScore2 afterwards writes
 * the result out, and needs the same input that produced it.
 */
#include "score/core/score2.h"

#include "common/numbers.h"
#include "common/rangemessage.h"

#include <array>
#include <cmath>

namespace tess::score {
namespace {

// Coefficients of SCORE2 (Eur Heart J 2021;42:2439, supplementary methods),
// on the transformed inputs: cage = (age - 60) / 5, csbp = (SBP - 120) / 20,
// ctc = TC - 6, chdl = (HDL - 1.3) / 0.5.
struct CoefficientsScore2 {
    // The constants below fill these fields by position, so reordering them would silently attach
    // coefficients to the wrong terms.
    double age, tabac, pas, cholesterol, hdl;
    double tabacAge, pasAge, cholesterolAge, hdlAge;
    double survieDeBase;  // S0(10)
};
constexpr CoefficientsScore2 kScore2Homme{0.3742, 0.6012, 0.2777, 0.1458, -0.2698,
                                          -0.0755, -0.0255, -0.0281, 0.0426, 0.9605};
constexpr CoefficientsScore2 kScore2Femme{0.4648, 0.7744, 0.3131, 0.1002, -0.2606,
                                          -0.1088, -0.0277, -0.0226, 0.0613, 0.9776};

// SCORE2-OP (Eur Heart J 2021;42:2455): cage = age - 73, csbp = SBP - 150,
// ctc = TC - 6, chdl = HDL - 1.4.
struct CoefficientsScore2OP {
    // The order differs from CoefficientsScore2: each interaction with age follows its main term.
    double age, tabac, tabacAge, pas, pasAge, cholesterol, cholesterolAge, hdl, hdlAge;
    double moyenne;      // mean linear predictor, subtracted
    // A risk, not a survival as in CoefficientsScore2, so the formula takes 1 minus it.
    double risqueDeBase;  // ten-year baseline risk
};
constexpr CoefficientsScore2OP kScore2OPHomme{0.0633767915,  0.3523957899, -0.0247205945,
                                              0.0094362177,  -0.0004794522, 0.0849594156,
                                              0.0073336663,  -0.3563571842, 0.0091317857,
                                              0.09285225,    0.24235298};
constexpr CoefficientsScore2OP kScore2OPFemme{0.0789191229,  0.4921147010, -0.0255496313,
                                              0.0101993091,  -0.0004404728, 0.0604939598,
                                              -0.0009121461, -0.3040280248, 0.0153779923,
                                              0.2287676,     0.19178759};

// Recalibration to the region: risk = 1 - exp(-exp(a + b ln(-ln(1 - r)))),
// with the authors' full-precision scales (the papers print them rounded).
struct Echelle {
    double a, b;
};
struct EchellesRegion {
    Echelle homme, femme;
};
// Indexed by RegionRisque: low, moderate, high, very high.
constexpr std::array<EchellesRegion, 4> kEchellesScore2{{
    {{-0.569857, 0.747593}, {-0.737966, 0.701868}},
    {{-0.156481, 0.800869}, {-0.314269, 0.770149}},
    {{0.320717, 0.936004}, {0.570963, 0.936893}},
    {{0.583578, 0.829368}, {0.941177, 0.832923}},
}};
constexpr std::array<EchellesRegion, 4> kEchellesScore2OP{{
    {{-0.343484, 1.193038}, {-0.516054, 1.007238}},
    {{0.005320, 1.248514}, {-0.101044, 1.099621}},
    {{0.084305, 1.151902}, {0.375720, 1.089031}},
    {{0.045959, 0.703625}, {0.379293, 0.691530}},
}};

// Raw risk for ages below 70. With every input at its reference value (60 years, 120 mmHg, 6 and
// 1.3 mmol/l, non-smoker) the linear predictor is 0 and the risk is 1 - S0: 0.0395 for a man.
double risqueNonCalibreScore2(const Score2Entree& e)
{
    const CoefficientsScore2& c = e.sexe == Sexe::Homme ? kScore2Homme : kScore2Femme;
    // Dividing by 5.0 rather than 5 keeps the fraction: 62 years gives 0.4.
    const double age = (e.ageAns - 60) / 5.0;
    const double pas = (e.pasMmHg - 120) / 20.0;
    const double ct = e.cholesterolTotalMmolL - 6;
    const double hdl = (e.hdlMmolL - 1.3) / 0.5;
    const double tabac = e.fumeur ? 1 : 0;
    const double lineaire = c.age * age + c.tabac * tabac + c.pas * pas + c.cholesterol * ct + c.hdl * hdl +
                            c.tabacAge * tabac * age + c.pasAge * pas * age + c.cholesterolAge * ct * age +
                            c.hdlAge * hdl * age;
    return 1 - std::pow(c.survieDeBase, std::exp(lineaire));
}

// Raw risk from 70 years on. Unlike the other model, age and pressure are centred but not divided,
// so the two sets of coefficients cannot be exchanged.
double risqueNonCalibreScore2OP(const Score2Entree& e)
{
    const CoefficientsScore2OP& c = e.sexe == Sexe::Homme ? kScore2OPHomme : kScore2OPFemme;
    const double age = e.ageAns - 73;
    const double pas = e.pasMmHg - 150;
    const double ct = e.cholesterolTotalMmolL - 6;
    const double hdl = e.hdlMmolL - 1.4;
    const double tabac = e.fumeur ? 1 : 0;
    const double lineaire = c.age * age + c.tabac * tabac + c.tabacAge * tabac * age + c.pas * pas +
                            c.pasAge * pas * age + c.cholesterol * ct + c.cholesterolAge * ct * age + c.hdl * hdl +
                            c.hdlAge * hdl * age;
    // The mean is taken off the predictor before the exponential; the baseline risk applies to a
    // patient whose predictor equals that mean.
    return 1 - std::pow(1 - c.risqueDeBase, std::exp(lineaire - c.moyenne));
}

// Works on a fraction between 0 and 1, not on a percentage. For the raw 0.0395 above and the
// low-region scale for men (a = -0.569857, b = 0.747593), the inner logarithm is about -3.211, the
// exponent about -2.971, and the result about 0.04998.
double recalibre(double risqueNonCalibre, Echelle echelle)
{
    return 1 - std::exp(-std::exp(echelle.a + echelle.b * std::log(-std::log(1 - risqueNonCalibre))));
}

// The bounds of the typed values.
constexpr num::Range kAge{kAgeMinimumScore2, kAgeMaximumScore2, "L'âge", false, "ans"};
constexpr num::Range kPas{80, 250, "La pression artérielle systolique", true, "mmHg"};
constexpr num::Range kCholesterolMmolL{2, 15, "Le cholestérol total", false, "mmol/l"};
constexpr num::Range kCholesterolGL{0.77, 5.80, "Le cholestérol total", false, "g/l"};
constexpr num::Range kHdlMmolL{0.3, 4, "Le cholestérol HDL", false, "mmol/l"};
constexpr num::Range kHdlGL{0.12, 1.55, "Le cholestérol HDL", false, "g/l"};
constexpr std::string_view kAgeEntier = "L'âge s'écrit en années entières, de 40 à 89 ans !";
constexpr std::string_view kHdlAuDessus = "Le cholestérol HDL doit être inférieur au cholestérol total !";

// A typed value: nothing typed, a number within its bounds, or an error.
struct Lu {
    bool vide = true;
    std::optional<double> valeur;
    std::string erreur;
};

// Gives exactly one of the three states of Lu. Blanks and tabs alone count as nothing typed;
// unreadable text and a number out of bounds share the same range message.
Lu lis(std::string_view texte, const num::Range& bornes)
{
    if (texte.find_first_not_of(" \t") == std::string_view::npos) return {};
    const auto nombre = num::parseNumber(texte);
    if (nombre && bornes.contains(*nombre)) return {false, nombre, {}};
    return {false, std::nullopt, num::rangeMessage(bornes)};
}

// The other fields keep their defaults, so no risk accompanies a message.
ResultatScore2 erreur(ChampScore2 champ, std::string message)
{
    ResultatScore2 r;
    r.etat = ResultatScore2::Etat::Erreur;
    r.champ = champ;
    r.message = std::move(message);
    return r;
}

// Shows the value in the unit it was typed in, with the other unit in brackets: 2 g/l is
// accompanied by its 5.172 mmol/l, formatted by format0_00.
std::string valeurEtConversion(double valeur, UniteCholesterol unite)
{
    const double mmolL = versMmolL(valeur, unite);
    if (unite == UniteCholesterol::MillimolesParLitre)
        return num::formatPlain(valeur) + " mmol/l (" +
               num::format0_00(depuisMmolL(mmolL, UniteCholesterol::GrammesParLitre)) + " g/l)";
    return num::formatPlain(valeur) + " g/l (" + num::format0_00(mmolL) + " mmol/l)";
}

}  // namespace

double versMmolL(double valeur, UniteCholesterol unite)
{
    return unite == UniteCholesterol::GrammesParLitre ? valeur * kMmolLParGL : valeur;
}

double depuisMmolL(double mmolL, UniteCholesterol unite)
{
    return unite == UniteCholesterol::GrammesParLitre ? mmolL / kMmolLParGL : mmolL;
}

ModeleScore2 modeleScore2(int ageAns) { return ageAns < kAgeScore2OP ? ModeleScore2::Score2 : ModeleScore2::Score2OP; }

// The region is used as an index, so the rows of both scale tables must follow the order of
// RegionRisque. The recalibrated fraction is multiplied by 100 here, the only step from fraction
// to percent.
double risqueScore2(const Score2Entree& e)
{
    const auto region = static_cast<std::size_t>(e.region);
    const bool homme = e.sexe == Sexe::Homme;
    if (modeleScore2(e.ageAns) == ModeleScore2::Score2) {
        const EchellesRegion& echelles = kEchellesScore2[region];
        return 100 * recalibre(risqueNonCalibreScore2(e), homme ? echelles.homme : echelles.femme);
    }
    const EchellesRegion& echelles = kEchellesScore2OP[region];
    return 100 * recalibre(risqueNonCalibreScore2OP(e), homme ? echelles.homme : echelles.femme);
}

// Each band starts at its limit: 49 years gives 2.5 and 7.5, 50 years gives 5 and 10, 70 years
// gives 7.5 and 15.
SeuilsScore2 seuilsScore2(int ageAns)
{
    if (ageAns < 50) return {2.5, 7.5};
    if (ageAns < 70) return {5, 10};
    return {7.5, 15};
}

CategorieScore2 categorieScore2(int ageAns, double risqueAffichePourcent)
{
    const SeuilsScore2 seuils = seuilsScore2(ageAns);
    // The shown risk is a multiple of 0.1 held in binary: compare in tenths.
    const long long dixiemes = std::llround(risqueAffichePourcent * 10);
    // The higher threshold is tested first, since a very high risk passes both tests. At 60 years,
    // 5.0 % is 50 tenths against 50 and counts as high.
    if (dixiemes >= std::llround(seuils.tresEleve * 10)) return CategorieScore2::TresEleve;
    if (dixiemes >= std::llround(seuils.eleve * 10)) return CategorieScore2::Eleve;
    return CategorieScore2::FaibleAModere;
}

double arrondiAuDixieme(double pourcent) { return static_cast<double>(std::llround(pourcent * 10)) / 10; }

// Rounds by the same llround as arrondiAuDixieme, so the unrounded risk can be passed and still
// gives the figure that was categorised. 5.94 becomes 59 tenths, then "5,9 %". The split into
// quotient and remainder expects a risk that is not negative.
std::string texteRisque(double pourcent)
{
    const long long dixiemes = std::llround(pourcent * 10);
    return std::to_string(dixiemes / 10) + ',' + std::to_string(dixiemes % 10) + " %";
}

std::string_view libelleCategorie(CategorieScore2 categorie)
{
    switch (categorie) {
    case CategorieScore2::FaibleAModere: return "risque faible à modéré";
    case CategorieScore2::Eleve: return "risque élevé";
    case CategorieScore2::TresEleve: return "risque très élevé";
    }
    return {};
}

std::string_view libelleRegion(RegionRisque region)
{
    switch (region) {
    case RegionRisque::Faible: return "faible (France)";
    case RegionRisque::Modere: return "modéré";
    case RegionRisque::Eleve: return "élevé";
    case RegionRisque::TresEleve: return "très élevé";
    }
    return {};
}

std::string_view nomModele(ModeleScore2 modele) { return modele == ModeleScore2::Score2 ? "SCORE2" : "SCORE2-OP"; }

std::string_view libelleUnite(UniteCholesterol unite)
{
    return unite == UniteCholesterol::GrammesParLitre ? "g/l" : "mmol/l";
}

ResultatScore2 evalueScore2(const SaisieScore2& s)
{
    // An unanswered question is not equal to true and goes on to the fields. A diabetic patient
    // stops here, before any field is read, so no range message can appear for a figure that will
    // not be computed.
    if (s.diabete == true) {
        ResultatScore2 r;
        r.etat = ResultatScore2::Etat::NonApplicable;
        r.message = std::string(kScore2NonApplicable);
        return r;
    }
    const bool mmol = s.unite == UniteCholesterol::MillimolesParLitre;
    const Lu age = lis(s.age, kAge);
    // valeur is set only for a number within bounds, so 45.5 gets the whole-years message, while
    // an age outside the bounds gets the range message from the next line.
    if (age.valeur && *age.valeur != std::floor(*age.valeur)) return erreur(ChampScore2::Age, std::string(kAgeEntier));
    if (!age.vide && !age.valeur) return erreur(ChampScore2::Age, age.erreur);
    const Lu pas = lis(s.pas, kPas);
    if (!pas.vide && !pas.valeur) return erreur(ChampScore2::Pas, pas.erreur);
    const Lu ct = lis(s.cholesterolTotal, mmol ? kCholesterolMmolL : kCholesterolGL);
    if (!ct.vide && !ct.valeur) return erreur(ChampScore2::CholesterolTotal, ct.erreur);
    const Lu hdl = lis(s.hdl, mmol ? kHdlMmolL : kHdlGL);
    if (!hdl.vide && !hdl.valeur) return erreur(ChampScore2::Hdl, hdl.erreur);
    // Both values were typed in the same unit, so they compare without conversion. Equal values
    // are refused too.
    if (ct.valeur && hdl.valeur && *hdl.valeur >= *ct.valeur)
        return erreur(ChampScore2::Hdl, std::string(kHdlAuDessus));

    ResultatScore2 r;
    // An untouched result has the state Incomplet. The region and the unit are not tested because
    // they have defaults.
    if (!s.sexe || !s.fumeur || !s.diabete || !age.valeur || !pas.valeur || !ct.valeur || !hdl.valeur) return r;
    // The cast loses nothing, as fractional ages were turned away above. Cholesterol is stored in
    // mmol/l whatever the unit typed, which is what the models expect.
    r.entree = {*s.sexe, static_cast<int>(*age.valeur), *s.fumeur, *pas.valeur,
                versMmolL(*ct.valeur, s.unite), versMmolL(*hdl.valeur, s.unite), s.region};
    r.etat = ResultatScore2::Etat::Calcule;
    r.modele = modeleScore2(r.entree.ageAns);
    r.risque = risqueScore2(r.entree);
    r.risqueAffiche = arrondiAuDixieme(r.risque);
    // Takes the rounded risk: the man of the example above has 4.998 % unrounded but 5.0 % shown,
    // and is classed as high.
    r.categorie = categorieScore2(r.entree.ageAns, r.risqueAffiche);
    r.seuils = seuilsScore2(r.entree.ageAns);
    return r;
}

std::string rapportScore2(const SaisieScore2& s, const ResultatScore2& r)
{
    if (r.etat != ResultatScore2::Etat::Calcule) return {};
    const Score2Entree& e = r.entree;
    // Read again from the typed text, so the report quotes the user's figure and not one converted
    // to mmol/l and back. The dereference relies on the state Calcule, reached only once both
    // texts were parsed, and thus on s being the input that gave r.
    const double ct = *num::parseNumber(s.cholesterolTotal);
    const double hdl = *num::parseNumber(s.hdl);
    std::string texte = "SCORE2 - RISQUE CARDIOVASCULAIRE À 10 ANS (ESC 2021)";
    texte += "\nSexe = ";
    texte += e.sexe == Sexe::Homme ? "Homme" : "Femme";
    texte += "\nÂge = " + std::to_string(e.ageAns) + " ans";
    texte += e.fumeur ? "\nFumeur" : "\nNon fumeur";
    // Needs no test: a computed result implies that the diabetes question was answered no.
    texte += "\nNon diabétique";
    texte += "\nPA systolique = " + num::formatPlain(e.pasMmHg) + " mmHg";
    texte += "\nCholestérol total = " + valeurEtConversion(ct, s.unite);
    texte += "\nCholestérol HDL = " + valeurEtConversion(hdl, s.unite);
    texte += "\nRégion de risque ESC = ";
    texte += libelleRegion(e.region);
    texte += "\nModèle = ";
    texte += nomModele(r.modele);
    texte += "\nRisque à 10 ans = " + texteRisque(r.risque);
    texte += "\nCatégorie = ";
    texte += libelleCategorie(r.categorie);
    return texte;
}

}  // namespace tess::score
