/*
 * Composes the page from top to bottom with a small pen object that remembers a font and a height,
 * and returns the texts it placed. Each write or skip moves the pen down by the line height of the
 * font in force, so setting a font before or after a skip changes the spacing. Only the footer
 * leaves this flow, being placed from the bottom.
 */
#include "calculators/calobs/pagepatiente.h"

#include "common/dates.h"

#include <cstdio>

namespace tess::calobs {
namespace {

// Left edges of the page's columns, in twips.
constexpr int kGaucheEntete = 500;
constexpr int kGaucheTitre = 2300;
constexpr int kGaucheDates = 2000;
constexpr int kGaucheAvertissement = 1200;
constexpr int kGaucheConseils = 2000;
constexpr int kGauchePied = 0;
constexpr int kPiedAuDessusDuBas = 750;

const char* const kTitre = "LES DATES IMPORTANTES DE VOTRE MATERNITE";
const char* const kAvertissement =
    "Dates données à titre indicatif, à confronter à celles fournies par votre Caisse d'Allocations Familiales";
const char* const kConseils[] = {
    "-  Pensez à faire établir la déclaration de grossesse avant 3 mois",
    "-  Réservez rapidement votre chambre dans la clinique de votre choix",
    "-  Assurez-vous d'une bonne hygiène alimentaire et physique (pas de tabac !)",
    "-  Faites pratiquer, par votre médecin, un examen clinique (et souvent biologique) mensuel",
};

PolicePage arial(int points, bool gras, bool italique, bool souligne)
{
    return PolicePage{"Arial", points, gras, italique, souligne};
}

std::string heure(std::chrono::seconds depuisMinuit)
{
    // Splits the seconds since midnight: 32709 gives 9, 5 and 9, written 09:05:09.
    const std::chrono::hh_mm_ss<std::chrono::seconds> h{depuisMinuit};
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", static_cast<int>(h.hours().count()),
                  static_cast<int>(h.minutes().count()), static_cast<int>(h.seconds().count()));
    return texte;
}

// The printer's pen: a current font and a current line; each text printed
// moves it to the start of the next line.
class Plume {
public:
    Plume(const HauteurLigne& hauteurLigne, std::vector<TextePage>& textes)
        : m_hauteurLigne(hauteurLigne), m_textes(textes)
    {
    }

    void police(const PolicePage& police) { m_police = police; }
    void ecrire(int gaucheTwips, const std::string& texte)
    {
        // An empty town therefore leaves a blank line instead of pulling the title up.
        if (texte.find_first_not_of(' ') != std::string::npos)
            m_textes.push_back({texte, m_police, gaucheTwips, m_haut});
        sauter(1);
    }
    // At 322 twips a line in the title's font, four skipped lines move the pen by 1288.
    void sauter(int lignes) { m_haut += lignes * m_hauteurLigne(m_police); }
    void placer(int hautTwips) { m_haut = hautTwips; }

private:
    // Held by reference: the callback and the list must outlive the pen, as they do within
    // composePagePatiente.
    const HauteurLigne& m_hauteurLigne;
    std::vector<TextePage>& m_textes;
    PolicePage m_police = policeInitialePage();
    int m_haut = 0;
};

}  // namespace

PolicePage policeInitialePage() { return arial(10, false, false, false); }

std::vector<TextePage> composePagePatiente(const DonneesPage& donnees, const HauteurLigne& hauteurLigne)
{
    std::vector<TextePage> textes;
    Plume plume(hauteurLigne, textes);

    plume.sauter(1);

    plume.police(arial(12, true, false, false));
    plume.ecrire(kGaucheEntete, "DOCTEUR " + donnees.nomPraticien);
    plume.police(arial(12, false, true, false));
    plume.ecrire(kGaucheEntete, donnees.communePraticien);
    plume.sauter(2);
    plume.sauter(1);

    plume.police(arial(14, true, false, true));
    plume.ecrire(kGaucheTitre, kTitre);
    plume.sauter(4);

    plume.police(arial(11, false, false, false));
    for (const std::string& ligne : donnees.lignesCalendrier) plume.ecrire(kGaucheDates, ligne);
    // This gap is counted in the dates' 11-point lines, since the warning's font is set only
    // afterwards.
    plume.sauter(6);

    plume.police(arial(10, true, true, false));
    plume.ecrire(kGaucheAvertissement, kAvertissement);
    plume.sauter(9);

    plume.police(arial(10, false, false, false));
    bool premier = true;
    for (const char* conseil : kConseils) {
        // The blank line goes between two pieces of advice, not before the first, which the skip
        // above has already set apart.
        if (!premier) plume.sauter(1);
        plume.ecrire(kGaucheConseils, conseil);
        premier = false;
    }

    plume.police(arial(8, false, false, false));
    // An absolute height replaces the running one: with 16118 twips printable, the footer starts
    // at 15368.
    plume.placer(donnees.hauteurImprimableTwips - kPiedAuDessusDuBas);
    plume.ecrire(kGauchePied, "  Imprimé le " + tess::dates::formatDate(donnees.dateImpression) + " à " +
                                  heure(donnees.heureImpression));
    return textes;
}

}  // namespace tess::calobs
