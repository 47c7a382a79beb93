// Page 1 advice text: count of risk factors, targets, both sides of each
// drug threshold, secondary prevention, and the reading of the LDL entry.
#include "score/core/facteursldl.h"

#include <gtest/gtest.h>

#include <string_view>
#include <string>

namespace {

using tess::score::FacteursLdlEntree;
using tess::score::lireTauxLdl;
using tess::score::LectureTaux;
using tess::score::nombreFacteurs;
using tess::score::ScoreRisque;
using tess::score::TauxLdl;

// Gives each row its own name in the test output instead of an index. It is generic so that it
// serves any row type with a nom field; GoogleTest requires the names to be unique within a suite
// and made of letters, digits and underscores.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// Ticked boxes written as their numbers: "347" ticks Chk(3), Chk(4), Chk(7).
std::array<bool, 8> coches(std::string_view cochees)
{
    // The braces set all eight boxes to false; without them the array would hold indeterminate
    // values.
    std::array<bool, 8> c{};
    // The digit is the index: '3' - '0' is 3. Only '0' to '7' may appear, since the index isn't
    // checked; order and repeats make no difference.
    for (char i : cochees) c[static_cast<std::size_t>(i - '0')] = true;
    return c;
}

// Goes through the real reading of the entry, so the advice tests get the same text and value that
// a typed entry would give. An empty or refused entry becomes nullopt.
std::optional<TauxLdl> taux(const char* saisie)
{
    const auto lu = lireTauxLdl(saisie);
    if (lu.etat != LectureTaux::Etat::Valide) return std::nullopt;
    return lu.taux;
}

// One row: the ticked boxes as digits for coches(), the typed value and the whole advice text,
// compared character for character, line breaks and leading spaces included.
struct CasConseil {
    const char* nom;
    const char* cochees;
    const char* saisie;  // nullptr: no value entered
    const char* texte;
};

class Conseil : public testing::TestWithParam<CasConseil> {};

TEST_P(Conseil, DonneLeTexteAttendu)
{
    const CasConseil& c = GetParam();
    FacteursLdlEntree entree{coches(c.cochees), c.saisie ? taux(c.saisie) : std::nullopt};
    if (c.saisie) {
        // A row whose entry was refused would otherwise be tested as if no value had been entered,
        // and fail on a misleading text. ASSERT ends the row here and shows the entry.
        ASSERT_TRUE(entree.taux.has_value()) << c.saisie;
    }
    EXPECT_EQ(ScoreRisque(entree), c.texte);
}

// Box 0 is unticked in all these rows. Boxes 1 to 6 add one factor each and box 7 takes one away,
// never below zero: "347" is 2 - 1 = 1. The drug threshold falls from 2,20 to 1,90, 1,60 and then
// 1,30 from three factors on. It is strict: with no factor, 2,20 continues the measures in
// progress and 2,21 starts the drug. Without a value both thresholds are listed; with one, the
// text gives the value as read ("1,3" stays "1,3", "1.60" becomes "1,60") and the target.
INSTANTIATE_TEST_SUITE_P(
    Primaire, Conseil,
    testing::Values(
        CasConseil{"aucune_case_texte_de_depart", "", nullptr,
                   "Prévention primaire : 0 facteur(s) de risque.\r\n\r\n"
                   "Instauration traitement diététique si LDL-C > 1,60 g/l.\r\n"
                   "Instauration traitement médicamenteux si LDL-C > 2,20 g/l"},
        CasConseil{"seul_hdl_protecteur_zero_pas_moins_un", "7", nullptr,
                   "Prévention primaire : 0 facteur(s) de risque.\r\n\r\n"
                   "Instauration traitement diététique si LDL-C > 1,60 g/l.\r\n"
                   "Instauration traitement médicamenteux si LDL-C > 2,20 g/l"},
        CasConseil{"tabac_diabete_hdl_protecteur_un_facteur", "347", nullptr,
                   "Prévention primaire : 1 facteur(s) de risque.\r\n\r\n"
                   "Instauration traitement diététique si LDL-C > 1,60 g/l.\r\n"
                   "Instauration traitement médicamenteux si LDL-C > 1,90 g/l"},
        CasConseil{"deux_facteurs", "12", nullptr,
                   "Prévention primaire : 2 facteur(s) de risque.\r\n\r\n"
                   "Instauration traitement diététique si LDL-C > 1,60 g/l.\r\n"
                   "Instauration traitement médicamenteux si LDL-C > 1,60 g/l"},
        CasConseil{"quatre_facteurs", "1256", nullptr,
                   "Prévention primaire : 4 facteur(s) de risque.\r\n\r\n"
                   "Instauration traitement diététique si LDL-C > 1,30 g/l.\r\n"
                   "Instauration traitement médicamenteux si LDL-C > 1,30 g/l"},
        CasConseil{"zero_facteur_2_20_au_seuil", "", "2,20",
                   "Prévention primaire : 0 facteur(s) de risque.\r\nLDL-C = 2,20 g/l\r\n"
                   "Objectif LDL-C = 2,20 g/l\r\n\r\n"
                   " Poursuivre mesures en cours puisque LDL-C < 2,20 g/l."},
        CasConseil{"zero_facteur_2_21_au_dessus", "", "2,21",
                   "Prévention primaire : 0 facteur(s) de risque.\r\nLDL-C = 2,21 g/l\r\n"
                   "Objectif LDL-C = 2,20 g/l\r\n\r\n"
                   "Instauration traitement médicamenteux\r\n"
                   "après échec d'un traitement diététique de 3 mois."},
        CasConseil{"un_facteur_1_90_au_seuil", "5", "1,90",
                   "Prévention primaire : 1 facteur(s) de risque.\r\nLDL-C = 1,90 g/l\r\n"
                   "Objectif LDL-C = 1,90 g/l\r\n\r\n"
                   " Poursuivre mesures en cours puisque LDL-C < 1,90 g/l."},
        CasConseil{"un_facteur_1_91_au_dessus", "5", "1,91",
                   "Prévention primaire : 1 facteur(s) de risque.\r\nLDL-C = 1,91 g/l\r\n"
                   "Objectif LDL-C = 1,90 g/l\r\n\r\n"
                   "Instauration traitement médicamenteux\r\n"
                   "après échec d'un traitement diététique de 3 mois."},
        CasConseil{"deux_facteurs_1_point_60_au_seuil", "13", "1.60",
                   "Prévention primaire : 2 facteur(s) de risque.\r\nLDL-C = 1,60 g/l\r\n"
                   "Objectif LDL-C = 1,60 g/l\r\n\r\n"
                   " Poursuivre mesures en cours puisque LDL-C < 1,60 g/l."},
        CasConseil{"deux_facteurs_1_61_au_dessus", "13", "1,61",
                   "Prévention primaire : 2 facteur(s) de risque.\r\nLDL-C = 1,61 g/l\r\n"
                   "Objectif LDL-C = 1,60 g/l\r\n\r\n"
                   "Instauration traitement médicamenteux\r\n"
                   "après échec d'un traitement diététique de 3 mois."},
        CasConseil{"six_facteurs_1_30_au_seuil", "123456", "1,3",
                   "Prévention primaire : 6 facteur(s) de risque.\r\nLDL-C = 1,3 g/l\r\n"
                   "Objectif LDL-C = 1,30 g/l\r\n\r\n"
                   " Poursuivre mesures en cours puisque LDL-C < 1,30 g/l."},
        CasConseil{"trois_facteurs_1_31_au_dessus", "246", "1,31",
                   "Prévention primaire : 3 facteur(s) de risque.\r\nLDL-C = 1,31 g/l\r\n"
                   "Objectif LDL-C = 1,30 g/l\r\n\r\n"
                   "Instauration traitement médicamenteux\r\n"
                   "après échec d'un traitement diététique de 3 mois."}),
    nom);

// Box 0 alone selects secondary prevention, and the other boxes no longer change the text. The
// limit includes its own value here, unlike in primary prevention: 1,00 calls for treatment and
// 0,99 is optimal.
INSTANTIATE_TEST_SUITE_P(
    Secondaire, Conseil,
    testing::Values(
        CasConseil{"sans_valeur", "0", nullptr,
                   " Prévention secondaire :\r\n\r\n Traitement diététique et médicamenteux\r\n"
                   " si LDL-C >= 1,00 g/l\r\n\r\n sinon, poursuivre les mesures en cours."},
        CasConseil{"un_gramme_traitement_deux_lignes_vides_finales", "07", "1,00",
                   " Prévention secondaire : LDL-C = 1,00 g/l\r\n\r\n"
                   " Traitement diététique et médicamenteux\r\n puisque LDL-C >= 1,00 g/l\r\n\r\n"},
        CasConseil{"0_99_optimal_quelles_que_soient_les_cases", "0123456", "0,99",
                   " Prévention secondaire : LDL-C = 0,99 g/l\r\n\r\n LDL-C optimal .\r\n\r\n"
                   " Poursuivre les mesures en cours puisque LDL-C < 1,00 g/l."}),
    nom);

TEST(NombreFacteurs, VaDeZeroASix)
{
    EXPECT_EQ(nombreFacteurs(coches("")), 0);
    EXPECT_EQ(nombreFacteurs(coches("7")), 0);
    // Box 0 chooses the kind of prevention and is not a risk factor.
    EXPECT_EQ(nombreFacteurs(coches("0")), 0);
    EXPECT_EQ(nombreFacteurs(coches("123456")), 6);
    // All six factors less the protective box: 6 - 1 = 5. With box 7 alone the same subtraction
    // stops at 0.
    EXPECT_EQ(nombreFacteurs(coches("1234567")), 5);
}

// One entry and its reading. The last two fields are compared only when the expected state is
// Valide; in the other rows they are fillers.
struct CasSaisie {
    const char* nom;
    const char* saisie;
    LectureTaux::Etat etat;
    const char* texte;
    double valeur;
};

class Saisie : public testing::TestWithParam<CasSaisie> {};

TEST_P(Saisie, EstLueCommeLeMedecinLaTape)
{
    const CasSaisie& c = GetParam();
    const auto lu = lireTauxLdl(c.saisie);
    // ASSERT, because text and value mean nothing once the state differs from the expected one.
    ASSERT_EQ(lu.etat, c.etat);
    if (c.etat == LectureTaux::Etat::Valide) {
        EXPECT_EQ(lu.taux.texte, c.texte);
        EXPECT_DOUBLE_EQ(lu.taux.grammesParLitre, c.valeur);
    }
}

using E = LectureTaux::Etat;
// Blank input is Vide, not an error. Outer spaces are dropped, and a point is turned into a comma
// only as the second character: "1.45" is read as "1,45", while "12.5" is refused. Zero, negative
// numbers and trailing letters are errors. The accented row has its point second in characters but
// third in UTF-8 bytes, and must be refused either way.
INSTANTIATE_TEST_SUITE_P(
    Lecture, Saisie,
    testing::Values(CasSaisie{"vide", "", E::Vide, "", 0}, CasSaisie{"espaces", "   ", E::Vide, "", 0},
                    CasSaisie{"virgule", "1,45", E::Valide, "1,45", 1.45},
                    CasSaisie{"point_en_deuxieme", "1.45", E::Valide, "1,45", 1.45},
                    CasSaisie{"espaces_autour", " 1.45 ", E::Valide, "1,45", 1.45},
                    CasSaisie{"entier", "2", E::Valide, "2", 2},
                    CasSaisie{"point_ailleurs_refuse", "12.5", E::Erreur, "", 0},
                    CasSaisie{"lettres", "abc", E::Erreur, "", 0},
                    CasSaisie{"chiffres_et_lettres", "1,4g", E::Erreur, "", 0},
                    CasSaisie{"zero_refuse", "0", E::Erreur, "", 0},
                    CasSaisie{"negatif_refuse", "-1,2", E::Erreur, "", 0},
                    CasSaisie{"accent_en_tete", "é.5", E::Erreur, "", 0}),
    nom);

}  // namespace
