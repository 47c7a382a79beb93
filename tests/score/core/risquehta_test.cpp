// Page 4: risk class of a hypertensive patient over the whole grid.
#include "score/core/risquehta.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tess::score::ClasseRisque;
using tess::score::HtaEntree;
using tess::score::RisqueHTA;

// Names each grid case from its nom field, so a failure points to the grade and the factor
// concerned.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// Here no comes first, the reverse of the heart-failure test. Swapping the two values would turn
// the first row into a patient with all three conditions.
constexpr int NON = 0;
constexpr int OUI = 1;

struct CasHta {
    const char* nom;
    HtaEntree entree;
    // Empty when no class must be returned, because an answer is missing or an index is out of
    // range.
    std::optional<ClasseRisque> classe;
};

class Classe : public testing::TestWithParam<CasHta> {};

// The presence check is fatal because the dereference of the expected class relies on it. When
// neither side has a class, the case ends there.
TEST_P(Classe, SuitLaGrille)
{
    const auto r = RisqueHTA(GetParam().entree);
    ASSERT_EQ(r.has_value(), GetParam().classe.has_value());
    if (r) {
        EXPECT_EQ(r->classe, *GetParam().classe);
    }
}

// The fields are grade index, number of factors, target organs, diabetes, and cardiovascular or
// renal disease. Grade indexes start at 0, so {1, 1, NON, OUI, NON} is grade 2 with one factor and
// diabetes: high. Without any condition, grade 1 goes from low at 0 factors to medium at 1 and 2
// and high at 3. Grade 2 starts at medium, and grade 3 is high even with no factor. Index 3 lies
// past the last grade and gives no class.
INSTANTIATE_TEST_SUITE_P(
    Grille, Classe,
    testing::Values(CasHta{"grade1_zero_facteur", {0, 0, NON, NON, NON}, ClasseRisque::Faible},
                    CasHta{"grade1_un_facteur", {0, 1, NON, NON, NON}, ClasseRisque::Moyen},
                    CasHta{"grade1_deux_facteurs", {0, 2, NON, NON, NON}, ClasseRisque::Moyen},
                    CasHta{"grade1_trois_facteurs", {0, 3, NON, NON, NON}, ClasseRisque::Eleve},
                    CasHta{"grade1_diabete", {0, 0, NON, OUI, NON}, ClasseRisque::Eleve},
                    CasHta{"grade1_organes_cibles", {0, 0, OUI, NON, NON}, ClasseRisque::Eleve},
                    CasHta{"grade1_maladie_cardio_renale", {0, 0, NON, NON, OUI}, ClasseRisque::Eleve},
                    CasHta{"grade2_zero_facteur", {1, 0, NON, NON, NON}, ClasseRisque::Moyen},
                    CasHta{"grade2_deux_facteurs", {1, 2, NON, NON, NON}, ClasseRisque::Moyen},
                    CasHta{"grade2_trois_facteurs", {1, 3, NON, NON, NON}, ClasseRisque::Eleve},
                    CasHta{"grade2_diabete", {1, 1, NON, OUI, NON}, ClasseRisque::Eleve},
                    CasHta{"grade3_zero_facteur", {2, 0, NON, NON, NON}, ClasseRisque::Eleve},
                    CasHta{"grade3_un_facteur", {2, 1, NON, NON, NON}, ClasseRisque::Eleve},
                    CasHta{"une_liste_sans_choix", {0, 0, NON, std::nullopt, NON}, std::nullopt},
                    CasHta{"index_hors_liste", {3, 0, NON, NON, NON}, std::nullopt}),
    nom);

// One entry per class is enough, as the grid above covers the choice of class. Each ASSERT_TRUE
// stops the test before an empty result is read. The advice is compared in full because the
// clipboard report prints such a text after the class.
TEST(ClasseHta, PorteSonLibelleSaCouleurEtSonConseil)
{
    const auto faible = RisqueHTA({0, 0, NON, NON, NON});
    ASSERT_TRUE(faible);
    EXPECT_EQ(faible->libelle, "Risque faible");
    EXPECT_EQ(faible->couleur, 0x0000C000u);
    EXPECT_EQ(faible->commentaire,
              "Traitement après échec de 6 mois de mesures hygiéno-diététiques bien conduites.");

    const auto moyen = RisqueHTA({1, 0, NON, NON, NON});
    ASSERT_TRUE(moyen);
    EXPECT_EQ(moyen->libelle, "Risque moyen");
    EXPECT_EQ(moyen->couleur, 0x000080FFu);
    EXPECT_EQ(moyen->commentaire,
              "Traitement après échec de 1 à 3 mois de mesures hygiéno-diététiques bien conduites.");

    const auto eleve = RisqueHTA({0, 0, NON, OUI, NON});
    ASSERT_TRUE(eleve);
    EXPECT_EQ(eleve->libelle, "Risque élevé");
    EXPECT_EQ(eleve->couleur, 0x000000FFu);
    EXPECT_EQ(eleve->commentaire, "Traitement à entreprendre sans tarder, et poursuite bien conduite des mesures "
                                  "hygiéno-diététiques.");
}

}  // namespace
