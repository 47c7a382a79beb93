// The 290-byte record of Notes.dat, the capitals of the code page and the
// order of the list, without a file.

#include "desk/notes/enregistrementnote.h"
#include "desk/notes/ordrealphabetique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace tess::notes;

namespace {

std::string espaces(std::size_t n) { return std::string(n, ' '); }

struct CasEncodage {
    const char* nom;
    Note note;
    std::string titre40;
    std::string texte250;
};

class Encodage : public testing::TestWithParam<CasEncodage> {};

TEST_P(Encodage, DonneExactementLes290Octets)
{
    const CasEncodage& cas = GetParam();
    const std::string octets = encodeEnregistrement(cas.note);
    ASSERT_EQ(octets.size(), 290u);
    EXPECT_EQ(octets.substr(0, 40), cas.titre40);
    EXPECT_EQ(octets.substr(40), cas.texte250);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Encodage,
    testing::Values(
        CasEncodage{"titre_et_texte_completes_par_des_espaces", {"Tension", "Contrôle\r\nà 3 mois"},
                    "Tension" + espaces(33), "Contr\xF4le\r\n\xE0 3 mois" + espaces(250 - 18)},
        CasEncodage{"titre_de_45_caracteres_coupe_a_40", {std::string(45, 'T'), ""}, std::string(40, 'T'),
                    espaces(250)},
        CasEncodage{"texte_de_260_caracteres_coupe_a_250", {"", std::string(260, 'x')}, espaces(40),
                    std::string(250, 'x')},
        CasEncodage{"accents_coupes_au_caractere_pas_a_l_octet", {std::string(20, 'a') + std::string(25, 'e') + "éé", ""},
                    std::string(20, 'a') + std::string(20, 'e'), espaces(250)},
        CasEncodage{"euro_et_oe_dans_la_plage_0x80_0x9F", {"Cœur 5 €", ""}, "C\x9C" "ur 5 \x80" + espaces(32),
                    espaces(250)},
        CasEncodage{"caractere_hors_de_la_page_de_code_devient_point_d_interrogation", {"Na ≥ 135", ""},
                    "Na ? 135" + espaces(32), espaces(250)}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Enregistrement, ChaqueOctetRelitEtSeReecritALIdentique)
{
    std::string octets;
    for (int i = 0; i < 290; ++i) octets += static_cast<char>(i % 256);
    const Note note = decodeEnregistrement(octets);
    EXPECT_EQ(encodeEnregistrement(note), octets);
}

TEST(Enregistrement, UnEnregistrementCoupeSeLitCommeCompleteParDesEspaces)
{
    const Note note = decodeEnregistrement("Rappel");
    EXPECT_EQ(note.titre, "Rappel" + espaces(34));
    EXPECT_EQ(note.texte, espaces(250));
}

TEST(Enregistrement, ViergeQuandTitreEtTexteNeSontQueDesEspaces)
{
    EXPECT_TRUE(estVierge(enregistrementVierge()));
    EXPECT_EQ(enregistrementVierge().size(), 290u);
    std::string presque = enregistrementVierge();
    presque[289] = '.';
    EXPECT_FALSE(estVierge(presque));
}

TEST(Majuscules, CommeWindowsPourLaPageDeCode)
{
    EXPECT_EQ(majuscules("diab\xE8te \x9C" "dme \xFF \x9A\x9E \xDF \xF7 \xB5"),
              "DIAB\xC8TE \x8C" "DME \x9F \x8A\x8E \xDF \xF7 \xB5");
}

TEST(SansEspacesAutour, NeRetireQueLesEspaces)
{
    EXPECT_EQ(sansEspacesAutour("  a b  "), "a b");
    EXPECT_EQ(sansEspacesAutour("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(sansEspacesAutour("    "), "");
}

struct CasOrdre {
    const char* nom;
    std::vector<std::string> titres;
    std::vector<std::size_t> ordre;
};

class Ordre : public testing::TestWithParam<CasOrdre> {};

TEST_P(Ordre, DesTitresDeLaListe)
{
    std::vector<std::string> titres;
    for (const std::string& t : GetParam().titres) titres.push_back(t + espaces(40 - t.size()));
    EXPECT_EQ(ordreAlphabetique(titres), GetParam().ordre);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Ordre,
    testing::Values(CasOrdre{"Z_puis_A_donne_A_d_abord", {"Zona", "Angine"}, {1, 0}},
                    CasOrdre{"capitales_et_petites_lettres_melees", {"banane", "Abricot", "cerise"}, {1, 0, 2}},
                    CasOrdre{"accent_a_cote_de_la_lettre_sans_accent",
                             {"Fievre", "\xE9" "cole", "Ecole", "Dent"}, {3, 2, 1, 0}},
                    CasOrdre{"titre_court_avant_titre_plus_long", {"ABC", "AB"}, {1, 0}},
                    CasOrdre{"titres_egaux_dans_l_ordre_du_fichier", {"Note", "Autre", "Note"}, {1, 0, 2}},
                    CasOrdre{"oe_range_comme_OE", {"Op", "\x9C" "il", "Ob"}, {2, 1, 0}},
                    // Both letters of the ligature count: "OEIL" before "OF".
                    CasOrdre{"ligature_epelee_en_entier", {"Of", "\x9C" "il", "Od"}, {2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Titles alike in their first letters, with and without accents, in
// capitals or not, ligatures, bytes below the space, some shorter than 16
// bytes, some repeated.
std::vector<std::string> titresQuiSeRessemblent(std::size_t combien)
{
    const std::vector<std::string> morceaux{"Patient ", "PATIENT ", "patient ", "\x9C", "OE", "oe", "\xC9", "E",
                                            "e", "\xDF", "SS", "ss", " ", "\x01", std::string(1, '\0'), "\x1F",
                                            "a", "z", "0", "9", "-"};
    std::mt19937 hasard(20261216);
    std::vector<std::string> titres;
    while (titres.size() < combien) {
        std::string titre;
        while (titre.size() < 40) titre += morceaux[hasard() % morceaux.size()];
        titre.resize(hasard() % 3 == 0 ? 40 : 14 + hasard() % 26);
        if (hasard() % 3 == 0)
            titre.resize(hasard() % 20);  // unpadded, shorter than the compared beginning
        else
            titre.resize(40, ' ');
        titres.push_back(titre);
        if (hasard() % 4 == 0) titres.push_back(titre);  // the same title further on
    }
    return titres;
}

// The order compares the first letters of the keys apart from the rest:
// titles sharing long beginnings, a ligature astride the 16th letter of
// the key, bytes below the space, titles shorter than that beginning, must
// still come in the order of their whole keys, then of their bytes, then
// of the file.
TEST(Ordre, CelleDesClesEntieresSurDesTitresQuiSeRessemblent)
{
    const std::vector<std::string> titres = titresQuiSeRessemblent(3000);
    std::vector<std::size_t> attendu(titres.size());
    std::iota(attendu.begin(), attendu.end(), std::size_t{0});
    std::stable_sort(attendu.begin(), attendu.end(), [&](std::size_t a, std::size_t b) {
        const std::string ca = cleSansAccents(titres[a]), cb = cleSansAccents(titres[b]);
        return ca != cb ? ca < cb : titres[a] < titres[b];
    });
    EXPECT_EQ(ordreAlphabetique(titres), attendu);
}

// The order put in place only as far as it is read gives each line the
// title the whole order gives it, whatever line is read first.
constexpr std::size_t kDerniere = std::size_t(-1);  // the last line

struct CasEnPlace {
    const char* nom;
    std::size_t enPlace;
    std::vector<std::size_t> luesDAbord;
};

class OrdreEnPlace : public testing::TestWithParam<CasEnPlace> {};

TEST_P(OrdreEnPlace, MemesLignesQueLOrdreEntier)
{
    const std::vector<std::string> titres = titresQuiSeRessemblent(500);
    const std::vector<std::size_t> entier = ordreAlphabetique(titres);
    const OrdreAlphabetique ordre(std::vector<std::string_view>(titres.begin(), titres.end()), GetParam().enPlace);
    ASSERT_EQ(ordre.size(), titres.size());
    for (std::size_t ligne : GetParam().luesDAbord) {
        if (ligne == kDerniere) ligne = titres.size() - 1;
        EXPECT_EQ(ordre.indice(ligne), entier[ligne]) << "ligne " << ligne;
    }
    for (std::size_t ligne = 0; ligne < titres.size(); ++ligne) EXPECT_EQ(ordre.indice(ligne), entier[ligne]);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, OrdreEnPlace,
    testing::Values(CasEnPlace{"rien_en_place_la_derniere_d_abord", 0, {kDerniere, 0}},
                    CasEnPlace{"les_premieres_puis_la_derniere", 64, {0, 63, kDerniere}},
                    CasEnPlace{"la_premiere_hors_place_d_abord", 64, {64, 0}},
                    CasEnPlace{"une_du_milieu_d_abord", 64, {250, 63}},
                    CasEnPlace{"dans_l_ordre", 1, {}},
                    CasEnPlace{"toutes_en_place", 500, {kDerniere, 1}}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
