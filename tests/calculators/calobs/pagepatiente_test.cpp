/*
 * Checks the patient page as a list of placed texts, with no printer involved. exemple() builds
 * the input from computed calendar lines, composePagePatiente turns it into TextePage entries, and
 * hauteurFictive stands in for the printer's font measurements so positions can be worked out by
 * hand. One test walks the whole list in printing order, and the others start from the same
 * example, change a field or two and look at the entries that depend on them. Positions and
 * heights are in twips, measured from the top left.
 */
#include "calculators/calobs/calculcalendrier.h"
#include "calculators/calobs/pagepatiente.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using tess::calobs::composePagePatiente;
using tess::calobs::DonneesPage;
using tess::calobs::PolicePage;
using tess::calobs::TextePage;

// Builds the date without checking that it exists; the callers pass real calendar days.
constexpr year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// A printer whose line is 20 twips per point: easy sums, and each font a
// different height, so a step taken in the wrong font shows.
int hauteurFictive(const PolicePage& police) { return 20 * police.points; }

// The reference page: practitioner, town, print date and time, and calendar lines. Tests alter the
// returned copy, so a change in one cannot reach another.
DonneesPage exemple(int hauteurImprimable = 16000)
{
    DonneesPage d;
    // Last period on 01/01/2013 and consultation on 16/02/2013, 46 days apart. That is 6 full
    // weeks and 4 days, hence the "6 semaine(s)" expected further down.
    d.lignesCalendrier = tess::calobs::CalculCalendrier(ymd(2013, 1, 1), ymd(2013, 2, 16)).lignesImpression;
    d.nomPraticien = "MARTIN";
    d.communePraticien = "Montélimar";
    d.dateImpression = ymd(2013, 2, 16);
    // The three units add up to a single count of seconds since midnight, here 09:05:07.
    d.heureImpression = hours{9} + minutes{5} + seconds{7};
    d.hauteurImprimableTwips = hauteurImprimable;
    return d;
}

// The flags go in the order bold, italic, underlined; all are bool, so a swapped pair would still
// compile.
PolicePage arial(int points, bool gras, bool italique, bool souligne) { return {"Arial", points, gras, italique, souligne}; }

// One expected entry of the page, compared by index with what composePagePatiente returns.
struct Attendu {
    const char* debut;  // the text starts with this
    PolicePage police;
    int gauche;
    int haut;
};

TEST(PagePatiente, TextsFontsAndPositionsInPrintingOrder)
{
    // The order of the list matters as much as its content: entry i of the page is compared with
    // entry i of the table.
    const std::vector<TextePage> page = composePagePatiente(exemple(), hauteurFictive);
    const PolicePage dates = arial(11, false, false, false);
    const PolicePage conseil = arial(10, false, false, false);
    // Date rows step by the 11-point height, 20 * 11 = 220, and a skipped multiple is a blank
    // line: the start of pregnancy sits at 2800 + 2 * 220 = 3240, so row 1 is empty. The town
    // comes one 12-point line under the name, 200 + 240 = 440. The advice lines are 400 apart, two
    // 10-point lines.
    const std::vector<Attendu> attendus = {
        {"DOCTEUR MARTIN", arial(12, true, false, false), 500, 200},
        {"Montélimar", arial(12, false, true, false), 500, 440},
        {"LES DATES IMPORTANTES DE VOTRE MATERNITE", arial(14, true, false, true), 2300, 1400},
        {"Date des dernières règles :01/01/2013", dates, 2000, 2800},
        {"Date de début de grossesse :15/01/2013", dates, 2000, 2800 + 2 * 220},
        {"TERME :15/10/2013", dates, 2000, 2800 + 3 * 220},
        {"Congé Maternité :04/09/2013", dates, 2000, 2800 + 5 * 220},
        {"Echo à 12 SA :26/03/2013", dates, 2000, 2800 + 7 * 220},
        {"Echo à 22 SA :04/06/2013", dates, 2000, 2800 + 8 * 220},
        {"Echo à 32 SA :13/08/2013", dates, 2000, 2800 + 9 * 220},
        {"Examens parfois souhaitables :", dates, 2000, 2800 + 11 * 220},
        {"- Dépistage du risque accru de Trisomie", dates, 2000, 2800 + 13 * 220},
        {"- Dépistage du diabète gestationnel", dates, 2000, 2800 + 14 * 220},
        {"Au jour de la consultation", dates, 2000, 2800 + 16 * 220},
        {"          -->   L'âge de la grossesse en mois est : 1 mois", dates, 2000, 2800 + 17 * 220},
        {"          -->   et en semaines d'aménorrhée : 6 semaine(s)", dates, 2000, 2800 + 18 * 220},
        {"Dates données à titre indicatif, à confronter à celles fournies par votre Caisse d'Allocations Familiales",
         arial(10, true, true, false), 1200, 8300},
        {"-  Pensez à faire établir la déclaration de grossesse avant 3 mois", conseil, 2000, 10300},
        {"-  Réservez rapidement votre chambre dans la clinique de votre choix", conseil, 2000, 10700},
        {"-  Assurez-vous d'une bonne hygiène alimentaire et physique (pas de tabac !)", conseil, 2000, 11100},
        {"-  Faites pratiquer, par votre médecin, un examen clinique (et souvent biologique) mensuel", conseil, 2000,
         11500},
        {"  Imprimé le 16/02/2013 à 09:05:07", arial(8, false, false, false), 0, 16000 - 750},
    };
    // Stops the test on a different count, since the loop indexes both lists with the same i.
    ASSERT_EQ(page.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        // Adds the expected text to any failure message, which otherwise would not tell which
        // entry was wrong.
        SCOPED_TRACE(attendus[i].debut);
        // rfind with position 0 can match only at the very start, so 0 means "begins with".
        // Whatever follows the prefix is not checked here.
        EXPECT_EQ(page[i].texte.rfind(attendus[i].debut, 0), 0u) << page[i].texte;
        EXPECT_EQ(page[i].police, attendus[i].police);
        EXPECT_EQ(page[i].gaucheTwips, attendus[i].gauche);
        EXPECT_EQ(page[i].hautTwips, attendus[i].haut);
    }
    // The loop compares beginnings only; this makes sure nothing trails the footer's time.
    EXPECT_EQ(page.back().texte, "  Imprimé le 16/02/2013 à 09:05:07");
}

// The footer hangs from the bottom of the printable area, whatever is above.
struct PiedCase {
    const char* name;
    int hauteurImprimable;
    // Drops the calendar lines, to show that the footer does not move with the content above it.
    bool sansLignes;
    // Expected top of the footer: the printable height less 750, so 15000 gives 14250 and 16838
    // gives 16088.
    int hautPied;
};

// Carries one PiedCase per run; the table below supplies them.
class PiedDePage : public testing::TestWithParam<PiedCase> {};

// Only the last entry is examined, because the footer is composed last.
TEST_P(PiedDePage, FollowsThePageHeightOnly)
{
    const PiedCase& c = GetParam();
    DonneesPage d = exemple(c.hauteurImprimable);
    if (c.sansLignes) d.lignesCalendrier.clear();
    const std::vector<TextePage> page = composePagePatiente(d, hauteurFictive);
    // back() on an empty vector is undefined, so the test must stop here if nothing was composed.
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.back().hautTwips, c.hautPied);
    EXPECT_EQ(page.back().gaucheTwips, 0);
}

// The two 15000 rows differ only in sansLignes and expect the same 14250. Each name becomes part
// of the test's name, so it must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PiedDePage,
                         testing::Values(PiedCase{"a4_marges_usuelles", 16000, false, 15250},
                                         PiedCase{"page_plus_courte", 15000, false, 14250},
                                         PiedCase{"page_plus_courte_sans_dates", 15000, true, 14250},
                                         PiedCase{"a4_sans_marge", 16838, false, 16088}),
                         [](const testing::TestParamInfo<PiedCase>& info) { return std::string(info.param.name); });

// With no town its entry disappears altogether, so the title moves up to index 1 but stays at
// 1400. The heading remains, trailing space included.
TEST(PagePatiente, MissingPractitionerKeepsTheHeadingAndTheSpacing)
{
    DonneesPage d = exemple();
    d.nomPraticien.clear();
    d.communePraticien.clear();
    const std::vector<TextePage> page = composePagePatiente(d, hauteurFictive);
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page[0].texte, "DOCTEUR ");
    EXPECT_EQ(page[1].texte, "LES DATES IMPORTANTES DE VOTRE MATERNITE");
    EXPECT_EQ(page[1].hautTwips, 1400);
}

// The example's 09:05:07 is replaced by the two ends of the day: the last second, then midnight,
// where each part needs its zeros.
TEST(PagePatiente, FooterTimeIsWrittenOnTwoDigitsEach)
{
    DonneesPage d = exemple();
    d.dateImpression = ymd(2024, 12, 31);
    d.heureImpression = hours{23} + minutes{59} + seconds{59};
    EXPECT_EQ(composePagePatiente(d, hauteurFictive).back().texte, "  Imprimé le 31/12/2024 à 23:59:59");
    d.heureImpression = seconds{0};
    EXPECT_EQ(composePagePatiente(d, hauteurFictive).back().texte, "  Imprimé le 31/12/2024 à 00:00:00");
}

}  // namespace
