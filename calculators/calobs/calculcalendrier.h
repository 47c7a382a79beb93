#pragma once
// The obstetric calendar: from the first day of the last menstrual period
// (DDR) and the consultation date, the dates of the pregnancy, its age and
// the exact texts shown on screen and printed for the patient.
// Plain C++: no Qt, no clock; the window passes today's date in.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tess::calobs {

using std::chrono::year_month_day;

// A window of days, both ends included.
struct Fenetre {
    year_month_day debut;
    year_month_day fin;
};

// The nine texts of the window, named after the text boxes that show them.
// Multi-line texts use CR LF between lines.
struct TextesCalendrier {
    std::string TxtDDR;
    std::string TxtDebut;
    std::string TxtTerme;
    std::string TxtConge;
    std::string TxtEchos;
    std::string TxtEx;
    std::string TxtExs;
    std::string TxtAge;
    std::string TxtDates;
};

// Age of the pregnancy in weeks of amenorrhoea (SA): the remainder carries
// the sign of the elapsed days, so a future DDR gives negative parts.
struct AgeSA {
    int semaines = 0;
    int jours = 0;
};

// Age counted from the start of pregnancy, with months of exactly 30 days.
struct AgeMois {
    int mois = 0;
    int semaines = 0;
    int jours = 0;
};

struct CalendrierGrossesse {
    year_month_day ddr;
    year_month_day consultation;
    year_month_day debutGrossesse;   // DDR + 14
    year_month_day terme;            // DDR + 287
    year_month_day congeMaternite;   // term - 41
    Fenetre echo12SA;                // DDR + 77 .. DDR + 84
    Fenetre echo22SA;                // DDR + 147 .. DDR + 154
    Fenetre echo32SA;                // DDR + 217 .. DDR + 224
    Fenetre depistageTrisomie;       // DDR + 98 .. DDR + 126
    Fenetre depistageOSullivan;      // DDR + 161 .. DDR + 196
    std::int32_t joursDepuisDDR = 0;            // consultation - DDR
    std::int32_t joursDepuisDebutGrossesse = 0; // consultation - start of pregnancy
    AgeSA ageSA;
    AgeMois ageMois;
    TextesCalendrier textes;
    std::vector<std::string> lignesImpression;  // the 19 lines of the patient's page
};

inline constexpr std::size_t kNombreLignesImpression = 19;

// The last-period dates the window offers: from 01/01/1900 (nothing earlier
// is a pregnancy a GP follows, and the calendar before it is a matter for
// historians) to the day whose term, the latest result, is 31/12/9999, so
// that every result keeps a four-digit year.
year_month_day premiereDdrPossible();
year_month_day derniereDdrPossible();

// Never fails for dates between those two.
CalendrierGrossesse CalculCalendrier(year_month_day ddr, year_month_day consultation);

// "6 semaine(s) 4 jour(s)"
std::string texteAgeSA(AgeSA age);
// "1 mois 0 semaine(s) 2 jour(s)"
std::string texteAgeMois(AgeMois age);

// The text copied to the clipboard when the window closes, built from what
// the nine text boxes hold (all empty before a DDR is chosen, which leaves
// the line breaks alone).
std::string textePressePapier(const TextesCalendrier& textes);

}  // namespace tess::calobs
