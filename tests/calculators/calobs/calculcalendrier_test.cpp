/*
 * Checks the pregnancy calendar computed from two dates, the DDR and the day of the consultation.
 * One fixed pair of dates is compared text by text, for the screen and for the printed page. Two
 * parameter tables then cover the age arithmetic and the date arithmetic, and a further test pins
 * the date windows as offsets in days from the DDR. The last tests take the screen texts on to the
 * joined clipboard text. Texts are compared exactly, so spacing, accents and CRLF breaks all
 * count.
 */
#include "calculators/calobs/calculcalendrier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using tess::calobs::CalculCalendrier;
using tess::calobs::CalendrierGrossesse;

// Does not validate: an impossible date such as 30 February is stored as given, so table rows must
// hold real dates.
constexpr year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// The worked example of a consultation: DDR 01/01/2013 seen on 16/02/2013.
TEST(CalculCalendrier, ScreenTextsOfAWorkedExample)
{
    const CalendrierGrossesse c = CalculCalendrier(ymd(2013, 1, 1), ymd(2013, 2, 16));
    EXPECT_EQ(c.textes.TxtDDR, "Date des dernières règles :01/01/2013");
    EXPECT_EQ(c.textes.TxtDebut, "Date de début de grossesse :15/01/2013");
    EXPECT_EQ(c.textes.TxtTerme, "TERME :15/10/2013");
    EXPECT_EQ(c.textes.TxtConge, "Congé Maternité :04/09/2013");
    // The screen gives both ends of each scan window, whereas the printed lines give only the last
    // day.
    EXPECT_EQ(c.textes.TxtEchos,
              "Echo à 12 SA :  19/03/2013 au 26/03/2013\r\n"
              "Echo à 22 SA :  28/05/2013 au 04/06/2013\r\n"
              "Echo à 32 SA :  06/08/2013 au 13/08/2013");
    EXPECT_EQ(c.textes.TxtEx, "Examens facultatifs : ");
    // The run of spaces before 16/07/2013 is part of the expected screen text; the printed line
    // has a single space there.
    EXPECT_EQ(c.textes.TxtExs,
              "- Trisomie test : entre le  09/04/2013 et le 07/05/2013\r\n"
              "- Test de O'Sullivan : entre le 11/06/2013 et le             16/07/2013");
    EXPECT_EQ(c.textes.TxtAge, "Au jour de la consultation   (16/02/2013) :");
    EXPECT_EQ(c.textes.TxtDates,
              "-   Age grossesse en SA : 6 semaine(s) 4 jour(s)\r\n"
              "-   Age grossesse en mois : 1 mois 0 semaine(s) 2 jour(s)");
}

TEST(CalculCalendrier, PrintLinesOfAWorkedExample)
{
    const CalendrierGrossesse c = CalculCalendrier(ymd(2013, 1, 1), ymd(2013, 2, 16));
    // Blank rows are one space, not empty strings, and the age in months comes before the age in
    // weeks, the reverse of the screen.
    const std::vector<std::string> expected = {
        "Date des dernières règles :01/01/2013",
        " ",
        "Date de début de grossesse :15/01/2013",
        "TERME :15/10/2013",
        " ",
        "Congé Maternité :04/09/2013",
        " ",
        "Echo à 12 SA :26/03/2013",
        "Echo à 22 SA :04/06/2013",
        "Echo à 32 SA :13/08/2013",
        " ",
        "Examens parfois souhaitables :",
        " ",
        "- Dépistage du risque accru de Trisomie : entre le  09/04/2013 et le 07/05/2013",
        "- Dépistage du diabète gestationnel : entre le 11/06/2013 et le 16/07/2013",
        " ",
        "Au jour de la consultation   (16/02/2013) :",
        "          -->   L'âge de la grossesse en mois est : 1 mois 0 semaine(s) 2 jour(s)",
        "          -->   et en semaines d'aménorrhée : 6 semaine(s) 4 jour(s)",
    };
    // An assertion that stops the test, because the loop below indexes into these lines.
    ASSERT_EQ(c.lignesImpression.size(), tess::calobs::kNombreLignesImpression);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(c.lignesImpression[i], expected[i]) << "ligne " << i + 1;
}

// Age of the pregnancy on both sides of zero and at the month remainders.
struct AgeCase {
    // Becomes the suffix of the generated test name, so it must be unique within its table and use
    // only ASCII letters, digits and underscores.
    const char* name;
    year_month_day ddr;
    year_month_day consultation;
    // Consultation minus DDR, negative when the DDR lies after the consultation.
    int joursDepuisDDR;
    const char* sa;
    const char* mois;
};

class AgeGrossesse : public testing::TestWithParam<AgeCase> {};

TEST_P(AgeGrossesse, WeeksAndMonthsKeepTheSignOfTheElapsedDays)
{
    const AgeCase& a = GetParam();
    const CalendrierGrossesse c = CalculCalendrier(a.ddr, a.consultation);
    EXPECT_EQ(c.joursDepuisDDR, a.joursDepuisDDR);
    // The pregnancy is counted from 14 days after the DDR, so this value is already negative for a
    // consultation in the first two weeks.
    EXPECT_EQ(c.joursDepuisDebutGrossesse, a.joursDepuisDDR - 14);
    // Weeks and days are the quotient and remainder by 7, truncated toward zero: -10 days gives -1
    // week and -3 days, not -2 weeks and 4 days.
    EXPECT_EQ(tess::calobs::texteAgeSA(c.ageSA), a.sa);
    EXPECT_EQ(tess::calobs::texteAgeMois(c.ageMois), a.mois);
    EXPECT_EQ(c.textes.TxtDates, std::string("-   Age grossesse en SA : ") + a.sa +
                                     "\r\n-   Age grossesse en mois : " + a.mois);
}

// Months are blocks of 30 days counted from the start of pregnancy, and the remainder is split
// into weeks and days. For 73 days since the DDR, 73 - 14 = 59, which is 1 month and 29 days,
// hence 4 weeks and 1 day. For -365, -379 gives -12 months and -19 days, hence -2 weeks and -5
// days.
INSTANTIATE_TEST_SUITE_P(
    Table, AgeGrossesse,
    testing::Values(
        AgeCase{"exemple_46_jours", ymd(2013, 1, 1), ymd(2013, 2, 16), 46, "6 semaine(s) 4 jour(s)",
                "1 mois 0 semaine(s) 2 jour(s)"},
        AgeCase{"ddr_jour_de_consultation", ymd(2013, 5, 7), ymd(2013, 5, 7), 0, "0 semaine(s) 0 jour(s)",
                "0 mois -2 semaine(s) 0 jour(s)"},
        AgeCase{"ddr_dans_10_jours", ymd(2013, 5, 17), ymd(2013, 5, 7), -10, "-1 semaine(s) -3 jour(s)",
                "0 mois -3 semaine(s) -3 jour(s)"},
        AgeCase{"debut_grossesse_le_jour_meme", ymd(2013, 5, 1), ymd(2013, 5, 15), 14, "2 semaine(s) 0 jour(s)",
                "0 mois 0 semaine(s) 0 jour(s)"},
        AgeCase{"reste_de_29_jours", ymd(2013, 1, 1), ymd(2013, 3, 15), 73, "10 semaine(s) 3 jour(s)",
                "1 mois 4 semaine(s) 1 jour(s)"},
        AgeCase{"mois_entier", ymd(2013, 1, 1), ymd(2013, 3, 17), 75, "10 semaine(s) 5 jour(s)",
                "2 mois 0 semaine(s) 1 jour(s)"},
        AgeCase{"ddr_lointaine", ymd(2012, 12, 1), ymd(2013, 12, 1), 365, "52 semaine(s) 1 jour(s)",
                "11 mois 3 semaine(s) 0 jour(s)"},
        AgeCase{"ddr_un_an_plus_tard", ymd(2014, 1, 1), ymd(2013, 1, 1), -365, "-52 semaine(s) -1 jour(s)",
                "-12 mois -2 semaine(s) -5 jour(s)"}),
    [](const testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

// Dates crossing month ends, year ends and 29 February.
struct DatesCase {
    const char* name;
    year_month_day ddr;
    year_month_day debut;
    year_month_day terme;
    year_month_day conge;
    year_month_day echo12Fin;
};

class DatesGrossesse : public testing::TestWithParam<DatesCase> {};

TEST_P(DatesGrossesse, AddWholeCalendarDays)
{
    const DatesCase& t = GetParam();
    // The DDR also serves as the consultation day, since the four dates compared here are counted
    // from the DDR.
    const CalendrierGrossesse c = CalculCalendrier(t.ddr, t.ddr);
    EXPECT_EQ(c.debutGrossesse, t.debut);
    EXPECT_EQ(c.terme, t.terme);
    EXPECT_EQ(c.congeMaternite, t.conge);
    EXPECT_EQ(c.echo12SA.fin, t.echo12Fin);
}

// Each row uses the same offsets from the DDR: 14 days for the start, 287 for the term, 246 for
// the leave and 84 for the end of the first scan window. From 01/12/2011 the term falls on
// 13/09/2012 because 29 February 2012 is counted on the way.
INSTANTIATE_TEST_SUITE_P(
    Table, DatesGrossesse,
    testing::Values(
        DatesCase{"decembre_avant_annee_bissextile", ymd(2011, 12, 1), ymd(2011, 12, 15), ymd(2012, 9, 13),
                  ymd(2012, 8, 3), ymd(2012, 2, 23)},
        DatesCase{"fin_decembre", ymd(2012, 12, 31), ymd(2013, 1, 14), ymd(2013, 10, 14), ymd(2013, 9, 3),
                  ymd(2013, 3, 25)},
        DatesCase{"29_fevrier", ymd(2012, 2, 29), ymd(2012, 3, 14), ymd(2012, 12, 12), ymd(2012, 11, 1),
                  ymd(2012, 5, 23)},
        DatesCase{"annee_non_bissextile", ymd(2013, 2, 1), ymd(2013, 2, 15), ymd(2013, 11, 15), ymd(2013, 10, 5),
                  ymd(2013, 4, 26)}),
    [](const testing::TestParamInfo<DatesCase>& info) { return std::string(info.param.name); });

TEST(CalculCalendrier, WindowsOfScansAndScreeningsFollowTheDdr)
{
    const year_month_day ddr = ymd(2013, 1, 1);
    const CalendrierGrossesse c = CalculCalendrier(ddr, ddr);
    // Goes through sys_days because year_month_day has no addition of days; converting back
    // carries over month ends.
    const auto plus = [&](int n) { return year_month_day{sys_days{ddr} + days{n}}; };
    // Only the start of this window is checked here; its end, at 84 days, is covered by the
    // DatesGrossesse table.
    EXPECT_EQ(c.echo12SA.debut, plus(77));
    EXPECT_EQ(c.echo22SA.debut, plus(147));
    EXPECT_EQ(c.echo22SA.fin, plus(154));
    EXPECT_EQ(c.echo32SA.debut, plus(217));
    EXPECT_EQ(c.echo32SA.fin, plus(224));
    EXPECT_EQ(c.depistageTrisomie.debut, plus(98));
    EXPECT_EQ(c.depistageTrisomie.fin, plus(126));
    EXPECT_EQ(c.depistageOSullivan.debut, plus(161));
    EXPECT_EQ(c.depistageOSullivan.fin, plus(196));
}

TEST(TextePressePapier, NineTextsSeparatedAsInTheRecord)
{
    const CalendrierGrossesse c = CalculCalendrier(ymd(2013, 1, 1), ymd(2013, 2, 16));
    const auto& t = c.textes;
    // Single breaks keep related texts together and double breaks leave a blank line between
    // groups; nothing follows the last text.
    EXPECT_EQ(tess::calobs::textePressePapier(t),
              t.TxtDDR + "\r\n" + t.TxtDebut + "\r\n" + t.TxtTerme + "\r\n\r\n" + t.TxtConge + "\r\n\r\n" +
                  t.TxtEchos + "\r\n\r\n" + t.TxtEx + "\r\n" + t.TxtExs + "\r\n\r\n" + t.TxtAge + "\r\n" +
                  t.TxtDates);
}

TEST(TextePressePapier, EmptyTextsLeaveTheLineBreaksAlone)
{
    // Eight gaps between nine texts, four single and four double, make 12 CRLF pairs: an empty
    // text does not remove its separator.
    EXPECT_EQ(tess::calobs::textePressePapier({}), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
