// Texts put on the clipboard at closing, byte for byte.
#include "score/core/majuscules.h"
#include "score/core/rapports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tess::score;

// Shared by the three parameterized suites of this file, whose case structs all carry a nom field.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// Filled by position, so the order must follow the fields of EcranFramingham. The values are
// display texts, except the flag: true gives the "non traitée" line and false the "traitée" one.
EcranFramingham framinghamComplet()
{
    return {"40-44", "<1,60", "0,50-0,59", "Non fumeur", "<120", true, "0", "1 %", "0,67 %"};
}

// Fixes the spacing as well as the words: there is no space after the colon of the pressure line,
// and no line break after the last line.
TEST(RapportFramingham, HommeNonTraite)
{
    EXPECT_EQ(rapportFramingham(framinghamComplet()),
              "SCORE de FRAMINGHAM\n"
              "Tranche d'âge = 40-44\n"
              "Cholestérol total (g/l) = <1,60\n"
              "Cholestérol HDL (g/l) = 0,50-0,59\n"
              "Non fumeur\n"
              "PA systolique non traitée :<120\n"
              "Total des points : 0\n"
              "RCV à 10 ans = 1 %\n"
              "Score recalibré (/1,5) = 0,67 %");
}

// The risk texts are pasted in unchanged. A text that already begins with "=>" therefore follows
// the label's own "= " and gives "= =>30 %", which is the expected output.
TEST(RapportFramingham, TraiteeEtRisqueExtreme)
{
    EcranFramingham e{"75-79", ">2,80", "<0,40", "Fumeur", ">160", false, "25", "=>30 %", "=>20,00 %"};
    EXPECT_EQ(rapportFramingham(e),
              "SCORE de FRAMINGHAM\nTranche d'âge = 75-79\nCholestérol total (g/l) = >2,80\n"
              "Cholestérol HDL (g/l) = <0,40\nFumeur\nPA systolique traitée :>160\nTotal des points : 25\n"
              "RCV à 10 ans = =>30 %\nScore recalibré (/1,5) = =>20,00 %");
}

// The risk text alone decides here: with the other fields still filled, clearing it empties the
// whole report. An entry with nothing filled in gives the same result.
TEST(RapportFramingham, VideTantQueLeRisqueEstVide)
{
    EcranFramingham e = framinghamComplet();
    e.risque.clear();
    EXPECT_EQ(rapportFramingham(e), "");
    EXPECT_EQ(rapportFramingham({}), "");
}

// Gives both sexes the same total and band as ready-made texts, so nothing is computed from the
// answers. Only the BMI, pressure and diabetes texts change with the sex, and the man's BMI is
// empty.
EcranInsuffisance insuffisance(bool femme)
{
    return {femme, "50-54", femme ? "21-25" : "", femme ? "140-209" : "120-139", "55-64", "non",
            femme ? "oui avec valvulopathie" : "non", "oui", "non", "12", "1-10 %"};
}

// For a man the BMI line is left out altogether, not printed empty. The blank line separates the
// answers from the results.
TEST(RapportInsuffisance, HommeSansLigneImc)
{
    EXPECT_EQ(rapportInsuffisance(insuffisance(false)),
              "RISQUE de SURVENUE d'une INSUFFISANCE CARDIAQUE\n"
              "Tranche d'âge = 50-54\n"
              "PA systolique = 120-139\n"
              "Fréquence cardiaque = 55-64\n"
              "HVG à l'ECG = non\n"
              "Diabète = non\n"
              "Valvulopathie = oui\n"
              "Maladie coronarienne = non\n"
              "\n"
              "Total des points : 12\n"
              "Risque d'insuffisance cardiaque à 4 ans = 1-10 %");
}

// The BMI line comes straight after the age and has no label, only the band and its unit.
TEST(RapportInsuffisance, FemmeImcApresAge)
{
    EXPECT_EQ(rapportInsuffisance(insuffisance(true)),
              "RISQUE de SURVENUE d'une INSUFFISANCE CARDIAQUE\n"
              "Tranche d'âge = 50-54\n"
              "21-25 (kg/m²)\n"
              "PA systolique = 140-209\n"
              "Fréquence cardiaque = 55-64\n"
              "HVG à l'ECG = non\n"
              "Diabète = oui avec valvulopathie\n"
              "Valvulopathie = oui\n"
              "Maladie coronarienne = non\n"
              "\n"
              "Total des points : 12\n"
              "Risque d'insuffisance cardiaque à 4 ans = 1-10 %");
}

// Starts from the woman's complete entry, so the cleared risk is the only reason for the empty
// report.
TEST(RapportInsuffisance, VideTantQueLeRisqueEstVide)
{
    EcranInsuffisance e = insuffisance(true);
    e.risque.clear();
    EXPECT_EQ(rapportInsuffisance(e), "");
}

struct CasHta {
    const char* nom;
    const char* classe;
    const char* commentaire;
    // The class as the report must print it, kept apart from classe so that the expected text
    // doesn't depend on the capitals function under test.
    const char* ligneClasse;
};

class RapportHta : public testing::TestWithParam<CasHta> {};

// Only the class and the advice vary. The class is put in capitals, while the advice follows " =>
// " on the next line with its case untouched.
TEST_P(RapportHta, ClasseEnCapitalesAccentueesPuisConseil)
{
    const CasHta& c = GetParam();
    EcranHta e{"140-159 / 90-99 mmHg", "0", "non", "oui", "non", c.classe, c.commentaire};
    // The std::string around the literal is needed: two C strings can't be joined with +.
    EXPECT_EQ(rapportHta(e), std::string("Risque cardio-vasculaire et HTA\n"
                                         "Pression artérielle = 140-159 / 90-99 mmHg\n"
                                         "Nombre de facteurs de risque = 0\n"
                                         "Atteinte des organes cibles = non\n"
                                         "Diabète = oui\n"
                                         "Maladie cardiovasculaire ou rénale = non\n"
                                         "\n") +
                                 c.ligneClasse + "\n => " + c.commentaire);
}

// "élevé" begins and ends with an accented letter, which an ASCII-only conversion would leave in
// lower case. "faible" covers the plain letters.
INSTANTIATE_TEST_SUITE_P(
    Classes, RapportHta,
    testing::Values(CasHta{"eleve", "Risque élevé",
                           "Traitement à entreprendre sans tarder, et poursuite bien conduite des mesures "
                           "hygiéno-diététiques.",
                           "RISQUE ÉLEVÉ"},
                    CasHta{"faible", "Risque faible",
                           "Traitement après échec de 6 mois de mesures hygiéno-diététiques bien conduites.",
                           "RISQUE FAIBLE"}),
    nom);

// Here the class plays the part that the risk text plays in the other reports: empty, it
// suppresses the output although the answers are filled in.
TEST(RapportHtaVide, SansClasse) { EXPECT_EQ(rapportHta({"140-159 / 90-99 mmHg", "0", "non", "non", "non", "", ""}), ""); }

struct CasLdl {
    const char* nom;
    const char* conseil;
    const char* rapport;
};

class RapportLdl : public testing::TestWithParam<CasLdl> {};

// The report is the advice text itself, with its line ends brought to CR LF.
TEST_P(RapportLdl, GardeLeTexteEnCrLf) { EXPECT_EQ(rapportLdl(GetParam().conseil), GetParam().rapport); }

// A CR LF pair must count as one line end. Replacing CR and LF separately would turn "a\r\nb" into
// two breaks. Lone CR, lone LF and mixtures all become CR LF, a final line end is kept, and an
// empty text gains none.
INSTANTIATE_TEST_SUITE_P(
    Textes, RapportLdl,
    testing::Values(CasLdl{"deja_en_crlf", "a\r\n\r\nb", "a\r\n\r\nb"},
                    CasLdl{"retouche_en_lf", "Prévention primaire\nretouché\n", "Prévention primaire\r\nretouché\r\n"},
                    CasLdl{"cr_seul", "a\rb", "a\r\nb"},
                    CasLdl{"fins_melangees", "a\r\nb\nc", "a\r\nb\r\nc"},
                    CasLdl{"vide", "", ""}),
    nom);

struct CasMajuscules {
    const char* nom;
    const char* texte;
    const char* attendu;
};

class Majuscules : public testing::TestWithParam<CasMajuscules> {};

TEST_P(Majuscules, CapitalesAccentuees) { EXPECT_EQ(majuscules(GetParam().texte), GetParam().attendu); }

// Most of these accented letters lie a fixed distance from their capitals in Unicode, but ÿ and œ
// don't and need their own handling. The sign ÷ lies among the lower-case letters and would become
// × under the fixed shift, so it must stay as it is, like ß. Text already in capitals comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lettres, Majuscules,
    testing::Values(CasMajuscules{"accents_aigus", "élevé", "ÉLEVÉ"},
                    CasMajuscules{"toutes_les_voyelles_francaises", "àâäçèéêëîïôöùûüÿæœ", "ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŸÆŒ"},
                    CasMajuscules{"deja_en_capitales", "RISQUE ÉLEVÉ", "RISQUE ÉLEVÉ"},
                    CasMajuscules{"signes_gardes", "a÷b ß 1-2 %", "A÷B ß 1-2 %"}),
    nom);

}  // namespace
