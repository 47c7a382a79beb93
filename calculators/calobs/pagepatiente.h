#pragma once
// The patient's A4 page of the pregnancy calendar as a list of texts, each
// with its font and its position in twips from the top-left corner of the
// printable area. A painter draws the list (calculators/calobs/peintrepage.h);
// tests read it. Plain C++: the height of a line in a given font is asked
// of the caller, who knows the printer.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tess::calobs {

struct PolicePage {
    std::string nom = "Arial";
    int points = 10;
    bool gras = false;
    bool italique = false;
    bool souligne = false;

    bool operator==(const PolicePage&) const = default;
};

struct TextePage {
    std::string texte;
    PolicePage police;
    int gaucheTwips = 0;
    int hautTwips = 0;  // top of the line
};

struct DonneesPage {
    std::vector<std::string> lignesCalendrier;  // the 19 print lines
    std::string nomPraticien;
    std::string communePraticien;
    std::chrono::year_month_day dateImpression;
    std::chrono::seconds heureImpression{0};    // since midnight
    int hauteurImprimableTwips = 0;
};

// Height of one line of text in the given font, in twips.
using HauteurLigne = std::function<int(const PolicePage&)>;

// The font in use before the page sets one: it spaces the first empty line.
PolicePage policeInitialePage();

// Empty lines and spacer lines (" ") move the position down without adding
// a text. The footer is placed from the bottom of the printable area, so it
// does not move with the amount printed above it.
std::vector<TextePage> composePagePatiente(const DonneesPage& donnees, const HauteurLigne& hauteurLigne);

}  // namespace tess::calobs
