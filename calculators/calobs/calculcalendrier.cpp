/*
 * Computes a pregnancy calendar from the date of the last period and the date of the consultation.
 * CalculCalendrier derives the dates by fixed day offsets, then the two ages, and finally the
 * screen texts and print lines, which only format what is already in the result. It keeps no state
 * between calls. textePressePapier works apart from it, joining finished screen texts into one
 * block.
 */
#include "calculators/calobs/calculcalendrier.h"

#include "common/dates.h"
#include "common/numbers.h"

namespace tess::calobs {
namespace {

using tess::dates::addDays;
using tess::dates::daysBetween;

// Separates lines inside a screen text as well as between the texts joined for the clipboard.
constexpr const char* kCrLf = "\r\n";

// Offsets in days from the DDR.
constexpr long kDebutGrossesse = 14;
// 41 full weeks. Of all the offsets from the last period this is the largest, and
// derniereDdrPossible relies on that.
constexpr long kTerme = 287;
// Counted back from the term, unlike the other offsets: leave starts on day 287 - 41 = 246.
constexpr long kCongeAvantTerme = 41;
// Each scan window is the week that ends on the named one: 77 to 84 days is 11 to 12 weeks, and
// likewise 21 to 22 and 31 to 32 below.
constexpr long kEcho12Debut = 77, kEcho12Fin = 84;
constexpr long kEcho22Debut = 147, kEcho22Fin = 154;
constexpr long kEcho32Debut = 217, kEcho32Fin = 224;
// 14 to 18 weeks; the window below runs from 23 to 28 weeks.
constexpr long kTrisomieDebut = 98, kTrisomieFin = 126;
constexpr long kOSullivanDebut = 161, kOSullivanFin = 196;

constexpr int kJoursParSemaine = 7;
constexpr int kJoursParMois = 30;  // the calendar's own month, not an average one

std::string d(year_month_day date) { return tess::dates::formatDate(date); }

Fenetre fenetre(year_month_day ddr, long debut, long fin) { return {addDays(ddr, debut), addDays(ddr, fin)}; }

// Whole weeks and the days left over: 99 days give 14 weeks and 1 day.
AgeSA ageSA(std::int32_t joursDepuisDDR)
{
    return {static_cast<int>(tess::num::divTrunc(joursDepuisDDR, kJoursParSemaine)),
            static_cast<int>(tess::num::remTrunc(joursDepuisDDR, kJoursParSemaine))};
}

// Months of 30 days first, then the remainder in weeks and days: 85 days give 2 months, and the 25
// left give 3 weeks and 4 days.
AgeMois ageMois(std::int32_t joursDepuisDebut)
{
    const long long reste = tess::num::remTrunc(joursDepuisDebut, kJoursParMois);
    return {static_cast<int>(tess::num::divTrunc(joursDepuisDebut, kJoursParMois)),
            static_cast<int>(tess::num::divTrunc(reste, kJoursParSemaine)),
            static_cast<int>(tess::num::remTrunc(reste, kJoursParSemaine))};
}

TextesCalendrier textesEcran(const CalendrierGrossesse& c)
{
    TextesCalendrier t;
    t.TxtDDR = "Date des dernières règles :" + d(c.ddr);
    t.TxtDebut = "Date de début de grossesse :" + d(c.debutGrossesse);
    t.TxtTerme = "TERME :" + d(c.terme);
    t.TxtConge = "Congé Maternité :" + d(c.congeMaternite);
    t.TxtEchos = "Echo à 12 SA :  " + d(c.echo12SA.debut) + " au " + d(c.echo12SA.fin) + kCrLf +
                 "Echo à 22 SA :  " + d(c.echo22SA.debut) + " au " + d(c.echo22SA.fin) + kCrLf +
                 "Echo à 32 SA :  " + d(c.echo32SA.debut) + " au " + d(c.echo32SA.fin);
    t.TxtEx = "Examens facultatifs : ";
    t.TxtExs = "- Trisomie test : entre le  " + d(c.depistageTrisomie.debut) + " et le " +
               d(c.depistageTrisomie.fin) + kCrLf + "- Test de O'Sullivan : entre le " +
               d(c.depistageOSullivan.debut) + " et le             " + d(c.depistageOSullivan.fin);
    t.TxtAge = std::string("Au jour de la consultation  ") + " (" + d(c.consultation) + ")" + " :";
    t.TxtDates = std::string("-   ") + "Age grossesse en SA :" + " " + texteAgeSA(c.ageSA) + kCrLf + "-   " +
                 "Age grossesse en mois :" + " " + texteAgeMois(c.ageMois);
    return t;
}

// Unlike the screen texts, the printed lines give only the end date of each scan window. One
// element is one printed line, so no line breaks are embedded.
std::vector<std::string> lignesImpression(const CalendrierGrossesse& c)
{
    const std::string espace = " ";  // a spacer, printed as an empty line
    const std::string fleche = std::string(10, ' ') + "-->   ";
    return {
        "Date des dernières règles :" + d(c.ddr),
        espace,
        "Date de début de grossesse :" + d(c.debutGrossesse),
        "TERME :" + d(c.terme),
        espace,
        "Congé Maternité :" + d(c.congeMaternite),
        espace,
        "Echo à 12 SA :" + d(c.echo12SA.fin),
        "Echo à 22 SA :" + d(c.echo22SA.fin),
        "Echo à 32 SA :" + d(c.echo32SA.fin),
        espace,
        "Examens parfois souhaitables :",
        espace,
        "- Dépistage du risque accru de Trisomie : entre le  " + d(c.depistageTrisomie.debut) + " et le " +
            d(c.depistageTrisomie.fin),
        "- Dépistage du diabète gestationnel : entre le " + d(c.depistageOSullivan.debut) + " et le " +
            d(c.depistageOSullivan.fin),
        espace,
        std::string("Au jour de la consultation  ") + " (" + d(c.consultation) + ")" + " :",
        fleche + "L'âge de la grossesse en mois est :" + " " + texteAgeMois(c.ageMois),
        fleche + "et en semaines d'aménorrhée :" + " " + texteAgeSA(c.ageSA),
    };
}

}  // namespace

std::string texteAgeSA(AgeSA age)
{
    return std::to_string(age.semaines) + " semaine(s) " + std::to_string(age.jours) + " jour(s)";
}

std::string texteAgeMois(AgeMois age)
{
    return std::to_string(age.mois) + " mois " + std::to_string(age.semaines) + " semaine(s) " +
           std::to_string(age.jours) + " jour(s)";
}

year_month_day premiereDdrPossible()
{
    return year_month_day{std::chrono::year{1900}, std::chrono::January, std::chrono::day{1}};
}

year_month_day derniereDdrPossible()
{
    // The latest start whose term still falls within the year 9999: 31 December less 287 days is
    // 19 March 9999.
    return addDays(year_month_day{std::chrono::year{9999}, std::chrono::December, std::chrono::day{31}}, -kTerme);
}

CalendrierGrossesse CalculCalendrier(year_month_day ddr, year_month_day consultation)
{
    CalendrierGrossesse c;
    c.ddr = ddr;
    c.consultation = consultation;
    c.debutGrossesse = addDays(ddr, kDebutGrossesse);
    c.terme = addDays(ddr, kTerme);
    c.congeMaternite = addDays(c.terme, -kCongeAvantTerme);
    c.echo12SA = fenetre(ddr, kEcho12Debut, kEcho12Fin);
    c.echo22SA = fenetre(ddr, kEcho22Debut, kEcho22Fin);
    c.echo32SA = fenetre(ddr, kEcho32Debut, kEcho32Fin);
    c.depistageTrisomie = fenetre(ddr, kTrisomieDebut, kTrisomieFin);
    c.depistageOSullivan = fenetre(ddr, kOSullivanDebut, kOSullivanFin);
    // The two ages count from different days. For a last period on 1 January and a consultation on
    // 10 April of a common year, that is 99 days here and 85 from the start of pregnancy, 14 days
    // later.
    c.joursDepuisDDR = static_cast<std::int32_t>(daysBetween(ddr, consultation));
    c.joursDepuisDebutGrossesse = static_cast<std::int32_t>(daysBetween(c.debutGrossesse, consultation));
    c.ageSA = ageSA(c.joursDepuisDDR);
    c.ageMois = ageMois(c.joursDepuisDebutGrossesse);
    // The texts come last because they read the dates and both ages from c; built any earlier,
    // they would show unset values.
    c.textes = textesEcran(c);
    c.lignesImpression = lignesImpression(c);
    return c;
}

std::string textePressePapier(const TextesCalendrier& t)
{
    // A doubled break leaves an empty line between blocks, a single one keeps related texts
    // together. Nothing follows the last text.
    const std::string n = kCrLf;
    return t.TxtDDR + n + t.TxtDebut + n + t.TxtTerme + n + n + t.TxtConge + n + n + t.TxtEchos + n + n + t.TxtEx +
           n + t.TxtExs + n + n + t.TxtAge + n + t.TxtDates;
}

}  // namespace tess::calobs
