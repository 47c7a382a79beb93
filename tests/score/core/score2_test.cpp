// SCORE2 and SCORE2-OP: the ten-year risk for both sexes, each ESC region,
// the ages on both sides of the change of model and of the age bands,
// smokers or not, and the bounds of the typed values; the category at the
// edge of each threshold; the reading of the page's values with their
// range messages; the unit file; the report. The expected risks were
// computed apart from this code, at 40 digits (Python, mpmath), from the
// published coefficients and the authors' recalibration scales.
#include "score/core/fichiersscore.h"
#include "score/core/score2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::score;

// Shared by the risk, category and entry suites; each of their case structs has a nom field.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// --- The models ----------------------------------------------------------

struct CasRisque {
    const char* nom;
    Sexe sexe;
    int age;
    bool fumeur;
    // Systolic pressure in mmHg.
    double pas;
    // Both cholesterol values are already in mmol/l here, since the model takes no unit.
    // Conversion from g/l belongs to evalueScore2 and is tested further down.
    double ctMmolL;
    double hdlMmolL;
    RegionRisque region;
    double risque;  // percent
};

class RisqueScore2 : public testing::TestWithParam<CasRisque> {};

// Calls the model directly, without the text reading and range checks of evalueScore2, so a
// failure here lies in the calculation or its coefficients.
TEST_P(RisqueScore2, CommeLeModelePublie)
{
    const CasRisque& c = GetParam();
    // Filled by position. Pressure, total cholesterol and HDL are neighbouring doubles, so
    // swapping two of them would still compile and only the results would show it.
    const Score2Entree entree{c.sexe, c.age, c.fumeur, c.pas, c.ctMmolL, c.hdlMmolL, c.region};
    // The tolerance is relative, one part in a billion of the expected risk. A fixed margin would
    // be loose for the risks under 1 % and tight for those near 80 %.
    EXPECT_NEAR(risqueScore2(entree), c.risque, 1e-9 * c.risque);
    // The age alone selects the model: 69 is the last year of SCORE2 and 70 the first of
    // SCORE2-OP.
    EXPECT_EQ(modeleScore2(c.age), c.age < 70 ? ModeleScore2::Score2 : ModeleScore2::Score2OP);
}

// After three control rows, each sex and region is tried at 40, 49, 50, 69, 70 and 89. Six
// profiles of pressure, cholesterol and smoking rotate by one place from one region to the next,
// so an age doesn't keep the same profile: 120 mmHg goes with 40 in the low region and with 89 in
// the moderate one. Men and women get the same profiles. The last four rows put all three
// measurements at the lowest or highest value that the page accepts, 80, 2 and 0.3 or 250, 15 and
// 4.
INSTANTIATE_TEST_SUITE_P(Tableau, RisqueScore2, testing::Values(
    CasRisque{"controle_homme_50_fumeur_faible", Sexe::Homme, 50, true, 140, 5.5, 1.3, RegionRisque::Faible, 5.913621265160934},
    CasRisque{"controle_femme_50_fumeuse_faible", Sexe::Femme, 50, true, 140, 5.5, 1.3, RegionRisque::Faible, 4.216081866717756},
    CasRisque{"controle_homme_75_fumeur_faible", Sexe::Homme, 75, true, 160, 6.0, 1.4, RegionRisque::Faible, 22.445050534276155},
    CasRisque{"homme_faible_40_non_fumeur", Sexe::Homme, 40, false, 120, 4.5, 1.6, RegionRisque::Faible, 1.0236552059105346},
    CasRisque{"homme_faible_49_fumeur", Sexe::Homme, 49, true, 135, 5.2, 1.2, RegionRisque::Faible, 5.3790737690334401},
    CasRisque{"homme_faible_50_non_fumeur", Sexe::Homme, 50, false, 150, 6.3, 1.0, RegionRisque::Faible, 5.0646415983547752},
    CasRisque{"homme_faible_69_fumeur", Sexe::Homme, 69, true, 165, 7.1, 1.5, RegionRisque::Faible, 16.563526415245118},
    CasRisque{"homme_faible_70_non_fumeur", Sexe::Homme, 70, false, 110, 3.9, 1.8, RegionRisque::Faible, 4.5353705959473934},
    CasRisque{"homme_faible_89_fumeur", Sexe::Homme, 89, true, 175, 6.8, 0.9, RegionRisque::Faible, 47.009451409137344},
    CasRisque{"homme_modere_40_fumeur", Sexe::Homme, 40, true, 135, 5.2, 1.2, RegionRisque::Modere, 4.5332867826217008},
    CasRisque{"homme_modere_49_non_fumeur", Sexe::Homme, 49, false, 150, 6.3, 1.0, RegionRisque::Modere, 6.1204662884022367},
    CasRisque{"homme_modere_50_fumeur", Sexe::Homme, 50, true, 165, 7.1, 1.5, RegionRisque::Modere, 11.868321367851669},
    CasRisque{"homme_modere_69_non_fumeur", Sexe::Homme, 69, false, 110, 3.9, 1.8, RegionRisque::Modere, 7.1819678621684505},
    CasRisque{"homme_modere_70_fumeur", Sexe::Homme, 70, true, 175, 6.8, 0.9, RegionRisque::Modere, 36.948087837765925},
    CasRisque{"homme_modere_89_non_fumeur", Sexe::Homme, 89, false, 120, 4.5, 1.6, RegionRisque::Modere, 32.273745255362898},
    CasRisque{"homme_eleve_40_non_fumeur", Sexe::Homme, 40, false, 150, 6.3, 1.0, RegionRisque::Eleve, 3.8658933112579083},
    CasRisque{"homme_eleve_49_fumeur", Sexe::Homme, 49, true, 165, 7.1, 1.5, RegionRisque::Eleve, 13.177365358904855},
    CasRisque{"homme_eleve_50_non_fumeur", Sexe::Homme, 50, false, 110, 3.9, 1.8, RegionRisque::Eleve, 1.3900885989668018},
    CasRisque{"homme_eleve_69_fumeur", Sexe::Homme, 69, true, 175, 6.8, 0.9, RegionRisque::Eleve, 36.005606886872571},
    CasRisque{"homme_eleve_70_non_fumeur", Sexe::Homme, 70, false, 120, 4.5, 1.6, RegionRisque::Eleve, 9.6202166088274817},
    CasRisque{"homme_eleve_89_fumeur", Sexe::Homme, 89, true, 135, 5.2, 1.2, RegionRisque::Eleve, 43.862993464780541},
    CasRisque{"homme_treseleve_40_fumeur", Sexe::Homme, 40, true, 165, 7.1, 1.5, RegionRisque::TresEleve, 15.603209947208048},
    CasRisque{"homme_treseleve_49_non_fumeur", Sexe::Homme, 49, false, 110, 3.9, 1.8, RegionRisque::TresEleve, 2.7924612817702487},
    CasRisque{"homme_treseleve_50_fumeur", Sexe::Homme, 50, true, 175, 6.8, 0.9, RegionRisque::TresEleve, 31.878653290394115},
    CasRisque{"homme_treseleve_69_non_fumeur", Sexe::Homme, 69, false, 120, 4.5, 1.6, RegionRisque::TresEleve, 16.160508049425084},
    CasRisque{"homme_treseleve_70_fumeur", Sexe::Homme, 70, true, 135, 5.2, 1.2, RegionRisque::TresEleve, 34.749120613295609},
    CasRisque{"homme_treseleve_89_non_fumeur", Sexe::Homme, 89, false, 150, 6.3, 1.0, RegionRisque::TresEleve, 59.323048566723716},
    CasRisque{"femme_faible_40_non_fumeur", Sexe::Femme, 40, false, 120, 4.5, 1.6, RegionRisque::Faible, 0.59892160694120492},
    CasRisque{"femme_faible_49_fumeur", Sexe::Femme, 49, true, 135, 5.2, 1.2, RegionRisque::Faible, 3.8627409780548962},
    CasRisque{"femme_faible_50_non_fumeur", Sexe::Femme, 50, false, 150, 6.3, 1.0, RegionRisque::Faible, 3.0676431277339472},
    CasRisque{"femme_faible_69_fumeur", Sexe::Femme, 69, true, 165, 7.1, 1.5, RegionRisque::Faible, 12.854707693005374},
    CasRisque{"femme_faible_70_non_fumeur", Sexe::Femme, 70, false, 110, 3.9, 1.8, RegionRisque::Faible, 3.6859514727586763},
    CasRisque{"femme_faible_89_fumeur", Sexe::Femme, 89, true, 175, 6.8, 0.9, RegionRisque::Faible, 36.104302451600924},
    CasRisque{"femme_modere_40_fumeur", Sexe::Femme, 40, true, 135, 5.2, 1.2, RegionRisque::Modere, 2.8991301656370522},
    CasRisque{"femme_modere_49_non_fumeur", Sexe::Femme, 49, false, 150, 6.3, 1.0, RegionRisque::Modere, 3.3832623043602213},
    CasRisque{"femme_modere_50_fumeur", Sexe::Femme, 50, true, 165, 7.1, 1.5, RegionRisque::Modere, 7.5881373998628335},
    CasRisque{"femme_modere_69_non_fumeur", Sexe::Femme, 69, false, 110, 3.9, 1.8, RegionRisque::Modere, 5.3529697045038299},
    CasRisque{"femme_modere_70_fumeur", Sexe::Femme, 70, true, 175, 6.8, 0.9, RegionRisque::Modere, 27.756278129411785},
    CasRisque{"femme_modere_89_non_fumeur", Sexe::Femme, 89, false, 120, 4.5, 1.6, RegionRisque::Modere, 34.574376552891295},
    CasRisque{"femme_eleve_40_non_fumeur", Sexe::Femme, 40, false, 150, 6.3, 1.0, RegionRisque::Eleve, 2.2438247168245808},
    CasRisque{"femme_eleve_49_fumeur", Sexe::Femme, 49, true, 165, 7.1, 1.5, RegionRisque::Eleve, 10.579367402925879},
    CasRisque{"femme_eleve_50_non_fumeur", Sexe::Femme, 50, false, 110, 3.9, 1.8, RegionRisque::Eleve, 0.93651291121206821},
    CasRisque{"femme_eleve_69_fumeur", Sexe::Femme, 69, true, 175, 6.8, 0.9, RegionRisque::Eleve, 35.735863644477278},
    CasRisque{"femme_eleve_70_non_fumeur", Sexe::Femme, 70, false, 120, 4.5, 1.6, RegionRisque::Eleve, 8.9099501300692081},
    CasRisque{"femme_eleve_89_fumeur", Sexe::Femme, 89, true, 135, 5.2, 1.2, RegionRisque::Eleve, 56.954274811892985},
    CasRisque{"femme_treseleve_40_fumeur", Sexe::Femme, 40, true, 165, 7.1, 1.5, RegionRisque::TresEleve, 13.212890439074971},
    CasRisque{"femme_treseleve_49_non_fumeur", Sexe::Femme, 49, false, 110, 3.9, 1.8, RegionRisque::TresEleve, 2.1849938408855136},
    CasRisque{"femme_treseleve_50_fumeur", Sexe::Femme, 50, true, 175, 6.8, 0.9, RegionRisque::TresEleve, 31.676855839802568},
    CasRisque{"femme_treseleve_69_non_fumeur", Sexe::Femme, 69, false, 120, 4.5, 1.6, RegionRisque::TresEleve, 17.22107893112278},
    CasRisque{"femme_treseleve_70_fumeur", Sexe::Femme, 70, true, 135, 5.2, 1.2, RegionRisque::TresEleve, 38.38804988560585},
    CasRisque{"femme_treseleve_89_non_fumeur", Sexe::Femme, 89, false, 150, 6.3, 1.0, RegionRisque::TresEleve, 65.05806082287177},
    CasRisque{"bornes_basses_homme_40", Sexe::Homme, 40, false, 80, 2, 0.3, RegionRisque::Faible, 0.84335278277270268},
    CasRisque{"bornes_hautes_homme_69", Sexe::Homme, 69, true, 250, 15, 4, RegionRisque::TresEleve, 61.746769992590439},
    CasRisque{"bornes_basses_femme_70", Sexe::Femme, 70, false, 80, 2, 0.3, RegionRisque::Faible, 3.9090355697959342},
    CasRisque{"bornes_hautes_femme_89", Sexe::Femme, 89, true, 250, 15, 4, RegionRisque::TresEleve, 80.184714934457853}
), nom);

// The published checks, as the page shows them.
TEST(RisqueScore2, ControlesPublies)
{
    // Runs the model and the display text together on the first three rows of the table: 5.9136
    // becomes "5,9 %", with a decimal comma. The third, 22.44505, must be rounded once from the
    // full value. Going through two decimals would give 22.45 and then "22,5 %".
    EXPECT_EQ(texteRisque(risqueScore2({Sexe::Homme, 50, true, 140, 5.5, 1.3, RegionRisque::Faible})), "5,9 %");
    EXPECT_EQ(texteRisque(risqueScore2({Sexe::Femme, 50, true, 140, 5.5, 1.3, RegionRisque::Faible})), "4,2 %");
    // SCORE2-OP, not the SCORE2 baseline, from 70 on.
    EXPECT_EQ(texteRisque(risqueScore2({Sexe::Homme, 75, true, 160, 6.0, 1.4, RegionRisque::Faible})), "22,4 %");
}

// One decimal is printed even when it is zero, and a half goes up.
TEST(RisqueScore2, TexteAUneDecimale)
{
    EXPECT_EQ(texteRisque(0.04), "0,0 %");
    EXPECT_EQ(texteRisque(0.05), "0,1 %");
    // The rounding can carry into the units: 4.96 is shown as 5,0, which at 50 is already the
    // high-risk threshold.
    EXPECT_EQ(texteRisque(4.96), "5,0 %");
    // Another value that must be rounded in one step: passing through 9.95 would end at "10,0 %".
    EXPECT_EQ(texteRisque(9.949), "9,9 %");
    EXPECT_EQ(texteRisque(80.18), "80,2 %");
    // 7.45 has no exact binary form, yet it must round up like the decimal number that a reader
    // sees. At 40 the result decides the category, since 7.5 is the very high threshold there.
    EXPECT_DOUBLE_EQ(arrondiAuDixieme(7.45), 7.5);
}

// --- Categories: each threshold's edge, by age band ------------------------

struct CasCategorie {
    const char* nom;
    int age;
    // The risk already rounded to one decimal, not the raw result. Classifying this value keeps
    // the category in step with the figure on screen: a raw 4.96 at age 50 is shown as 5,0 and
    // must count as high.
    double risqueAffiche;
    CategorieScore2 categorie;
};

class Categorie : public testing::TestWithParam<CasCategorie> {};

TEST_P(Categorie, SelonLaTrancheDAge)
{
    const CasCategorie& c = GetParam();
    EXPECT_EQ(categorieScore2(c.age, c.risqueAffiche), c.categorie);
}

using enum CategorieScore2;
// A threshold belongs to the category above it. The pairs are 2.5 and 7.5 before 50, 5 and 10 from
// 50 to 69, and 7.5 and 15 from 70, so the same 7.5 is very high at 40 but only high at 70. Each
// threshold is tried with the tenth just below it, and the ages used include both ends of each
// band. The last two rows feed values computed in floating point, which don't land exactly on the
// threshold.
INSTANTIATE_TEST_SUITE_P(
    Seuils, Categorie,
    testing::Values(CasCategorie{"moins_de_50_2_4", 40, 2.4, FaibleAModere},
                    CasCategorie{"moins_de_50_2_5", 49, 2.5, Eleve},
                    CasCategorie{"moins_de_50_7_4", 49, 7.4, Eleve},
                    CasCategorie{"moins_de_50_7_5", 40, 7.5, TresEleve},
                    CasCategorie{"de_50_a_69_4_9", 50, 4.9, FaibleAModere},
                    CasCategorie{"de_50_a_69_5_0", 50, 5.0, Eleve},
                    CasCategorie{"de_50_a_69_9_9", 69, 9.9, Eleve},
                    CasCategorie{"de_50_a_69_10_0", 69, 10.0, TresEleve},
                    CasCategorie{"des_70_7_4", 70, 7.4, FaibleAModere},
                    CasCategorie{"des_70_7_5", 70, 7.5, Eleve},
                    CasCategorie{"des_70_14_9", 89, 14.9, Eleve},
                    CasCategorie{"des_70_15_0", 89, 15.0, TresEleve},
                    // 0.1 x 75 in binary is 7.500000000000001, 0.1 x 25 is 2.5000000000000004.
                    CasCategorie{"sept_virgule_cinq_calcule", 70, 0.1 * 75, Eleve},
                    CasCategorie{"deux_virgule_cinq_calcule", 45, 0.1 * 25, Eleve}),
    nom);

// The thresholds are compared exactly, which holds because 2.5, 10 and 15 have exact binary forms.
// Ages 49, 50 and 70 read one threshold from each age band.
TEST(Categorie, LibellesEtSeuils)
{
    EXPECT_EQ(libelleCategorie(FaibleAModere), "risque faible à modéré");
    EXPECT_EQ(libelleCategorie(Eleve), "risque élevé");
    EXPECT_EQ(libelleCategorie(TresEleve), "risque très élevé");
    EXPECT_EQ(seuilsScore2(49).eleve, 2.5);
    EXPECT_EQ(seuilsScore2(50).tresEleve, 10);
    EXPECT_EQ(seuilsScore2(70).tresEleve, 15);
}

// --- The page's values -------------------------------------------------------

SaisieScore2 homme50(UniteCholesterol unite = UniteCholesterol::MillimolesParLitre)
{
    // A complete, valid entry from which the tests below take away or change one thing at a time.
    // The region isn't set, so the default applies; the expected report shows it as the low-risk
    // region.
    SaisieScore2 s;
    s.sexe = Sexe::Homme;
    s.fumeur = true;
    s.diabete = false;
    // Numbers are held as typed, in text with a decimal comma, because reading them is part of
    // what evalueScore2 is tested for.
    s.age = "50";
    s.pas = "140";
    // The texts change with the unit so that the patient stays nearly the same: 2,13 g/l is 5.508
    // mmol/l and 0,50 g/l is 1.293. The small difference from 5,5 and 1,3 explains why the two
    // units give slightly different risks.
    s.cholesterolTotal = unite == UniteCholesterol::MillimolesParLitre ? "5,5" : "2,13";
    s.hdl = unite == UniteCholesterol::MillimolesParLitre ? "1,3" : "0,50";
    s.unite = unite;
    return s;
}

struct CasSaisie {
    const char* nom;
    // A plain function pointer, so the lambdas in the table must capture nothing. Each receives
    // the valid entry and edits it in place.
    void (*modifie)(SaisieScore2&);
    // The four outcomes: a risk was computed, a field is wrong, an answer is missing, or the score
    // doesn't apply.
    ResultatScore2::Etat etat;
    // Names the field at fault for an error and is Aucun for the other outcomes.
    ChampScore2 champ;
    // Filled for an error and for a diabetic patient. A missing answer gives no message, since the
    // page is merely unfinished.
    const char* message;
};

class Saisie : public testing::TestWithParam<CasSaisie> {};

// The edit is made on a fresh homme50, so no case inherits a change from another. State, field and
// message are checked together, which also catches a right message tied to the wrong field.
TEST_P(Saisie, MessageNommantLaBorne)
{
    const CasSaisie& c = GetParam();
    SaisieScore2 s = homme50();
    c.modifie(s);
    const ResultatScore2 r = evalueScore2(s);
    EXPECT_EQ(r.etat, c.etat);
    EXPECT_EQ(r.champ, c.champ);
    EXPECT_EQ(r.message, c.message);
}

using Etat = ResultatScore2::Etat;
// Changes the unit but not the texts already there. The rows using it therefore set both
// cholesterol values too: the original "5,5" would otherwise be read as 5,5 g/l, still under the
// limit of 5,8. Being at namespace scope, it can be called by the table's lambdas without a
// capture.
constexpr auto gl = [](SaisieScore2& s) { s.unite = UniteCholesterol::GrammesParLitre; };
// The order of the checks matters: diabetes first, then wrong fields, then missing answers. With
// an empty age and a pressure of 300, the pressure error is reported. Blanks around a number are
// ignored and a field of blanks counts as empty, but a decimal point is refused and gets the range
// message. An age of 50,5 lies in range and has its own message. Limits are quoted in the chosen
// unit: 0,76 g/l is about 1.97 mmol/l, just under 2. HDL must be strictly below the total, so 3
// and 3 fail while 2,99 passes.
INSTANTIATE_TEST_SUITE_P(
    Champs, Saisie,
    testing::Values(
        CasSaisie{"complet", [](SaisieScore2&) {}, Etat::Calcule, ChampScore2::Aucun, ""},
        CasSaisie{"age_39", [](SaisieScore2& s) { s.age = "39"; }, Etat::Erreur, ChampScore2::Age,
                  "L'âge doit être compris entre 40 et 89 ans !"},
        CasSaisie{"age_90", [](SaisieScore2& s) { s.age = "90"; }, Etat::Erreur, ChampScore2::Age,
                  "L'âge doit être compris entre 40 et 89 ans !"},
        CasSaisie{"age_illisible", [](SaisieScore2& s) { s.age = "cinquante"; }, Etat::Erreur, ChampScore2::Age,
                  "L'âge doit être compris entre 40 et 89 ans !"},
        CasSaisie{"age_decimal", [](SaisieScore2& s) { s.age = "50,5"; }, Etat::Erreur, ChampScore2::Age,
                  "L'âge s'écrit en années entières, de 40 à 89 ans !"},
        CasSaisie{"age_40_et_89_admis", [](SaisieScore2& s) { s.age = " 89 "; }, Etat::Calcule,
                  ChampScore2::Aucun, ""},
        CasSaisie{"pas_79", [](SaisieScore2& s) { s.pas = "79"; }, Etat::Erreur, ChampScore2::Pas,
                  "La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !"},
        CasSaisie{"pas_250_5", [](SaisieScore2& s) { s.pas = "250,5"; }, Etat::Erreur, ChampScore2::Pas,
                  "La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !"},
        CasSaisie{"pas_point", [](SaisieScore2& s) { s.pas = "140.5"; }, Etat::Erreur, ChampScore2::Pas,
                  "La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !"},
        CasSaisie{"ct_mmol_1_9", [](SaisieScore2& s) { s.cholesterolTotal = "1,9"; }, Etat::Erreur,
                  ChampScore2::CholesterolTotal, "Le cholestérol total doit être compris entre 2 et 15 mmol/l !"},
        CasSaisie{"ct_mmol_15_1", [](SaisieScore2& s) { s.cholesterolTotal = "15,1"; }, Etat::Erreur,
                  ChampScore2::CholesterolTotal, "Le cholestérol total doit être compris entre 2 et 15 mmol/l !"},
        CasSaisie{"ct_gl_0_76",
                  [](SaisieScore2& s) { gl(s); s.cholesterolTotal = "0,76"; s.hdl = "0,5"; }, Etat::Erreur,
                  ChampScore2::CholesterolTotal, "Le cholestérol total doit être compris entre 0,77 et 5,8 g/l !"},
        CasSaisie{"ct_gl_5_81", [](SaisieScore2& s) { gl(s); s.cholesterolTotal = "5,81"; s.hdl = "0,5"; },
                  Etat::Erreur, ChampScore2::CholesterolTotal,
                  "Le cholestérol total doit être compris entre 0,77 et 5,8 g/l !"},
        // 6,2 mmol/l typed while g/l is chosen: the unit chosen is what counts.
        CasSaisie{"ct_mmol_lu_en_gl", [](SaisieScore2& s) { gl(s); s.cholesterolTotal = "6,2"; s.hdl = "0,5"; },
                  Etat::Erreur, ChampScore2::CholesterolTotal,
                  "Le cholestérol total doit être compris entre 0,77 et 5,8 g/l !"},
        CasSaisie{"hdl_mmol_0_29", [](SaisieScore2& s) { s.hdl = "0,29"; }, Etat::Erreur, ChampScore2::Hdl,
                  "Le cholestérol HDL doit être compris entre 0,3 et 4 mmol/l !"},
        CasSaisie{"hdl_gl_1_56", [](SaisieScore2& s) { gl(s); s.cholesterolTotal = "2,5"; s.hdl = "1,56"; },
                  Etat::Erreur, ChampScore2::Hdl, "Le cholestérol HDL doit être compris entre 0,12 et 1,55 g/l !"},
        CasSaisie{"hdl_egal_au_total", [](SaisieScore2& s) { s.cholesterolTotal = "3"; s.hdl = "3"; }, Etat::Erreur,
                  ChampScore2::Hdl, "Le cholestérol HDL doit être inférieur au cholestérol total !"},
        CasSaisie{"hdl_juste_sous_le_total", [](SaisieScore2& s) { s.cholesterolTotal = "3"; s.hdl = "2,99"; },
                  Etat::Calcule, ChampScore2::Aucun, ""},
        // A field out of its bounds is told even while another is empty.
        CasSaisie{"erreur_avant_le_reste", [](SaisieScore2& s) { s.age = ""; s.pas = "300"; }, Etat::Erreur,
                  ChampScore2::Pas, "La pression artérielle systolique doit être comprise entre 80 et 250 mmHg !"},
        CasSaisie{"age_vide", [](SaisieScore2& s) { s.age = "  "; }, Etat::Incomplet, ChampScore2::Aucun, ""},
        CasSaisie{"sans_sexe", [](SaisieScore2& s) { s.sexe.reset(); }, Etat::Incomplet, ChampScore2::Aucun, ""},
        CasSaisie{"sans_tabac", [](SaisieScore2& s) { s.fumeur.reset(); }, Etat::Incomplet, ChampScore2::Aucun,
                  ""},
        CasSaisie{"sans_reponse_diabete", [](SaisieScore2& s) { s.diabete.reset(); }, Etat::Incomplet,
                  ChampScore2::Aucun, ""},
        CasSaisie{"diabetique", [](SaisieScore2& s) { s.diabete = true; }, Etat::NonApplicable,
                  ChampScore2::Aucun,
                  "Patient diabétique : SCORE2 ne s'applique pas (le risque du diabétique relève d'un autre "
                  "modèle, SCORE2-Diabetes)."},
        // Diabetes is told first: no figure whatever the rest says.
        CasSaisie{"diabetique_age_faux", [](SaisieScore2& s) { s.diabete = true; s.age = "20"; },
                  Etat::NonApplicable, ChampScore2::Aucun,
                  "Patient diabétique : SCORE2 ne s'applique pas (le risque du diabétique relève d'un autre "
                  "modèle, SCORE2-Diabetes)."}),
    nom);

// Follows g/l entries through the whole evaluation, from typed text to category.
TEST(Saisie, GrammesParLitreConvertisAvant2586)
{
    const ResultatScore2 r = evalueScore2(homme50(UniteCholesterol::GrammesParLitre));
    ASSERT_EQ(r.etat, Etat::Calcule);
    // The converted value goes to the model unrounded: 2.13 × 2.586 = 5.50818, not the 5,51 that
    // the report displays.
    EXPECT_DOUBLE_EQ(r.entree.cholesterolTotalMmolL, 2.13 * 2.586);
    EXPECT_DOUBLE_EQ(r.entree.hdlMmolL, 0.50 * 2.586);
    // Slightly above the 5.9136 of the control row because the converted cholesterol values differ
    // a little from 5.5 and 1.3. Both round to 5.9, which at 50 lies between the thresholds 5 and
    // 10, hence the high category.
    EXPECT_NEAR(r.risque, 5.9420814337709217, 1e-9);
    EXPECT_DOUBLE_EQ(r.risqueAffiche, 5.9);
    EXPECT_EQ(r.categorie, CategorieScore2::Eleve);
    EXPECT_EQ(r.modele, ModeleScore2::Score2);

    // The unit is deliberately not needed here, as a new entry starts in g/l. Read as mmol/l, the
    // total of 1,95 would be under the minimum of 2 and give an error.
    SaisieScore2 femme;
    femme.sexe = Sexe::Femme;
    femme.fumeur = false;
    femme.diabete = false;
    femme.age = "45";
    // Unlike the age, the pressure may have decimals.
    femme.pas = "128,5";
    femme.cholesterolTotal = "1,95";
    femme.hdl = "0,62";
    // Overrides the default region, which shows that the page's choice reaches the model.
    femme.region = RegionRisque::Modere;
    const ResultatScore2 f = evalueScore2(femme);
    ASSERT_EQ(f.etat, Etat::Calcule);
    EXPECT_NEAR(f.risque, 1.0972313893835591, 1e-9);
    // 1.0972 is shown as 1.1, under the 2.5 that applies before 50.
    EXPECT_EQ(f.categorie, CategorieScore2::FaibleAModere);
    // The two conversions must undo each other, since the report uses the reverse one to show
    // mmol/l entries in g/l.
    EXPECT_DOUBLE_EQ(depuisMmolL(versMmolL(1.95, UniteCholesterol::GrammesParLitre), UniteCholesterol::GrammesParLitre),
                     1.95);
}

// --- The report ---------------------------------------------------------------

TEST(Rapport, EntreesUnitesModeleRegionRisqueCategorie)
{
    // The report needs both the entry, for the answers and the chosen unit, and its evaluation,
    // for the figures. They must belong together, so the same s goes to both calls.
    SaisieScore2 s = homme50(UniteCholesterol::GrammesParLitre);
    // The chosen unit comes first and the other follows in brackets with two decimals: 2.13 ×
    // 2.586 = 5.508 gives 5,51. The typed "0,50" comes out as 0,5, so the number is written
    // afresh, not copied from the field.
    EXPECT_EQ(rapportScore2(s, evalueScore2(s)),
              "SCORE2 - RISQUE CARDIOVASCULAIRE À 10 ANS (ESC 2021)\n"
              "Sexe = Homme\nÂge = 50 ans\nFumeur\nNon diabétique\nPA systolique = 140 mmHg\n"
              "Cholestérol total = 2,13 g/l (5,51 mmol/l)\nCholestérol HDL = 0,5 g/l (1,29 mmol/l)\n"
              "Région de risque ESC = faible (France)\nModèle = SCORE2\nRisque à 10 ans = 5,9 %\n"
              "Catégorie = risque élevé");

    // The other side of each choice: a woman, a non-smoker, the model for 70 and over, and mmol/l.
    // The unit is set explicitly because the default is g/l.
    SaisieScore2 op;
    op.sexe = Sexe::Femme;
    op.fumeur = false;
    op.diabete = false;
    op.age = "70";
    op.pas = "80";
    op.cholesterolTotal = "2";
    op.hdl = "0,3";
    op.unite = UniteCholesterol::MillimolesParLitre;
    // The brackets now hold g/l: 2 / 2.586 = 0.773 gives 0,77 and 0.3 / 2.586 = 0.116 gives 0,12.
    // The risk of 3,9 is below 7.5, the first threshold from 70 on.
    EXPECT_EQ(rapportScore2(op, evalueScore2(op)),
              "SCORE2 - RISQUE CARDIOVASCULAIRE À 10 ANS (ESC 2021)\n"
              "Sexe = Femme\nÂge = 70 ans\nNon fumeur\nNon diabétique\nPA systolique = 80 mmHg\n"
              "Cholestérol total = 2 mmol/l (0,77 g/l)\nCholestérol HDL = 0,3 mmol/l (0,12 g/l)\n"
              "Région de risque ESC = faible (France)\nModèle = SCORE2-OP\nRisque à 10 ans = 3,9 %\n"
              "Catégorie = risque faible à modéré");
}

// Goes through the three outcomes that have no risk: not applicable, incomplete and error. The
// entry is rebuilt before each change so that only one cause is present at a time.
TEST(Rapport, VideSansChiffre)
{
    SaisieScore2 s = homme50();
    s.diabete = true;
    EXPECT_EQ(rapportScore2(s, evalueScore2(s)), "");
    s = homme50();
    s.hdl.clear();
    EXPECT_EQ(rapportScore2(s, evalueScore2(s)), "");
    s = homme50();
    s.age = "100";
    EXPECT_EQ(rapportScore2(s, evalueScore2(s)), "");
}

// --- The unit the page was last used with ----------------------------------

TEST(UniteRetenue, LueEtEcrite)
{
    // No stored content at all, as opposed to the empty text on the next line; both fall back to
    // g/l.
    EXPECT_EQ(uniteRetenue(std::nullopt), UniteCholesterol::GrammesParLitre);
    EXPECT_EQ(uniteRetenue(std::string("")), UniteCholesterol::GrammesParLitre);
    // The line end that the writer adds must be ignored on reading, as must blanks around the
    // unit.
    EXPECT_EQ(uniteRetenue(std::string("mmol/l\r\n")), UniteCholesterol::MillimolesParLitre);
    EXPECT_EQ(uniteRetenue(std::string(" mmol/l ")), UniteCholesterol::MillimolesParLitre);
    EXPECT_EQ(uniteRetenue(std::string("g/l\r\n")), UniteCholesterol::GrammesParLitre);
    // The unit must match in full: a shortened "mmol" isn't recognised and falls back to g/l.
    EXPECT_EQ(uniteRetenue(std::string("mmol\r\n")), UniteCholesterol::GrammesParLitre);
    // The written text is the one read back above, so changing its form means changing
    // uniteRetenue as well, or a stored mmol/l would be lost and replaced by g/l.
    EXPECT_EQ(contenuScore2Cfg(UniteCholesterol::MillimolesParLitre), "mmol/l\r\n");
    EXPECT_EQ(contenuScore2Cfg(UniteCholesterol::GrammesParLitre), "g/l\r\n");
}

}  // namespace
