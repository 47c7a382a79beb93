// score.ini and Mess.cfg contents: the tab to open and the notice flag.
#include "score/core/fichiersscore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tess::score::contenuMessCfg;
using tess::score::noticeDesactivee;
using tess::score::ongletInitial;

// Names each row after its nom field; shared by both suites below.
constexpr auto nom = [](const auto& info) { return std::string(info.param.nom); };

// In contenu, nullopt means that there is no content at all, as distinct from an empty string.
struct CasOnglet {
    const char* nom;
    std::optional<std::string> contenu;
    int onglet;
};

class Onglet : public testing::TestWithParam<CasOnglet> {};

TEST_P(Onglet, EstLuDeScoreIni) { EXPECT_EQ(ongletInitial(GetParam().contenu), GetParam().onglet); }

// Only 1 to 5 are kept; anything else, including a number too large for an integer, falls back to
// tab 1. Only the first line counts, with or without its line end, and spaces around the number
// are ignored. A comma ends the number, so "2,5" gives 2, but "2.5" is not a number and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Contenus, Onglet,
    testing::Values(CasOnglet{"absent", std::nullopt, 1}, CasOnglet{"vide", "", 1},
                    CasOnglet{"un", "1\r\n", 1}, CasOnglet{"trois", "3\r\n", 3}, CasOnglet{"quatre", "4\r\n", 4},
                    CasOnglet{"sans_fin_de_ligne", "2", 2}, CasOnglet{"fin_lf", "2\n", 2},
                    CasOnglet{"espaces", " 3 \r\n", 3}, CasOnglet{"zero", "0\r\n", 1},
                    CasOnglet{"cinq_score2", "5\r\n", 5}, CasOnglet{"six", "6\r\n", 1},
                    CasOnglet{"negatif", "-2\r\n", 1},
                    CasOnglet{"texte", "abc\r\n", 1}, CasOnglet{"decimal", "2,5\r\n", 2},
                    CasOnglet{"point", "2.5\r\n", 1}, CasOnglet{"enorme", "99999999999999999999\r\n", 1},
                    CasOnglet{"seconde_ligne_ignoree", "4\r\n1\r\n", 4}),
    nom);

struct CasNotice {
    const char* nom;
    std::optional<std::string> contenu;
    bool desactivee;
};

class Notice : public testing::TestWithParam<CasNotice> {};

TEST_P(Notice, EstLueDeMessCfg) { EXPECT_EQ(noticeDesactivee(GetParam().contenu), GetParam().desactivee); }

// Any integer other than zero turns the notice off, 255 and -1 included. Missing, empty or
// non-numeric content leaves it on.
INSTANTIATE_TEST_SUITE_P(Contenus, Notice,
                         testing::Values(CasNotice{"absent", std::nullopt, false}, CasNotice{"zero", "0\r\n", false},
                                         CasNotice{"un", "1\r\n", true}, CasNotice{"deux_cent_cinquante_cinq", "255\r\n", true},
                                         CasNotice{"texte", "oui\r\n", false}, CasNotice{"vide", "", false},
                                         CasNotice{"moins_un", "-1\r\n", true}),
                         nom);

// The two contents written here are also the "un" and "zero" rows above, so what is written reads
// back as the same flag.
TEST(MessCfg, UneLigneEnCrLf)
{
    EXPECT_EQ(contenuMessCfg(true), "1\r\n");
    EXPECT_EQ(contenuMessCfg(false), "0\r\n");
}

}  // namespace
