/*
 * Turns the ticked risk factors and an optional LDL value into French advice text. lireTauxLdl
 * first checks the typed value; ScoreRisque then takes the secondary or the primary prevention
 * branch, and the primary one picks its thresholds by the factor count. Both branches have a
 * general wording for when no LDL value is known.
 */
#include "score/core/facteursldl.h"

#include "common/numbers.h"

#include <cstddef>

namespace tess::score {
namespace {

constexpr std::string_view kFinLigne = "\r\n";

// What changes with the number of risk factors.
struct Seuil {
    // Printed form of grammesParLitre, which does the comparing; the two must change together.
    std::string_view libelle;  // "2,20"
    double grammesParLitre;
    std::string_view regime;   // diet threshold
};

// The row index is the number of factors, the last row serving 3 and more.
constexpr std::array<Seuil, 4> kSeuils{{
    {"2,20", 2.20, "1,60"},
    {"1,90", 1.90, "1,60"},
    {"1,60", 1.60, "1,60"},
    {"1,30", 1.30, "1,30"},
}};

// `facteurs` must not be negative, as it becomes an index; nombreFacteurs ensures this.
const Seuil& seuilPour(int facteurs) { return kSeuils[static_cast<std::size_t>(facteurs < 3 ? facteurs : 3)]; }

std::string lignes(std::initializer_list<std::string_view> morceaux)
{
    std::string texte;
    bool premiere = true;
    for (std::string_view ligne : morceaux) {
        // The separator goes before each line but the first, so the text has no final CR LF unless
        // the last piece is empty.
        if (!premiere) texte += kFinLigne;
        texte += ligne;
        premiere = false;
    }
    return texte;
}

std::string preventionSecondaire(const std::optional<TauxLdl>& taux)
{
    if (!taux) {
        return lignes({" Prévention secondaire :", "", " Traitement diététique et médicamenteux",
                       " si LDL-C >= 1,00 g/l", "", " sinon, poursuivre les mesures en cours."});
    }
    const std::string entete = " Prévention secondaire : LDL-C = " + taux->texte + " g/l";
    // Here the threshold itself calls for treatment: 1,00 counts as too high.
    if (taux->grammesParLitre >= 1.00) {
        // The two empty pieces make this text end with two CR LF.
        return lignes({entete, "", " Traitement diététique et médicamenteux", " puisque LDL-C >= 1,00 g/l", "", ""});
    }
    return lignes({entete, "", " LDL-C optimal .", "", " Poursuivre les mesures en cours puisque LDL-C < 1,00 g/l."});
}

std::string preventionPrimaire(int facteurs, const std::optional<TauxLdl>& taux)
{
    const Seuil& s = seuilPour(facteurs);
    const std::string entete = "Prévention primaire : " + std::to_string(facteurs) + " facteur(s) de risque.";
    const std::string seuil(s.libelle);
    if (!taux) {
        return lignes({entete, "", "Instauration traitement diététique si LDL-C > " + std::string(s.regime) + " g/l.",
                       "Instauration traitement médicamenteux si LDL-C > " + seuil + " g/l"});
    }
    const std::string valeur = "LDL-C = " + taux->texte + " g/l";
    const std::string objectif = "Objectif LDL-C = " + seuil + " g/l";
    // Strictly above, unlike secondary prevention. With 2 factors the threshold is 1,60, so 1,75
    // leads to drug treatment.
    if (taux->grammesParLitre > s.grammesParLitre) {
        return lignes({entete, valeur, objectif, "", "Instauration traitement médicamenteux",
                       "après échec d'un traitement diététique de 3 mois."});
    }
    return lignes({entete, valeur, objectif, "", " Poursuivre mesures en cours puisque LDL-C < " + seuil + " g/l."});
}

}  // namespace

int nombreFacteurs(const std::array<bool, 8>& coches)
{
    int n = 0;
    for (std::size_t i = 1; i <= 6; ++i) n += coches[i] ? 1 : 0;
    // The protective HDL box cancels one factor: boxes 2, 5 and 7 ticked give 1, box 7 alone gives
    // 0 and not -1.
    if (coches[7]) --n;
    return n < 0 ? 0 : n;
}

std::string ScoreRisque(const FacteursLdlEntree& entree)
{
    // Personal history decides alone; the other boxes are then ignored.
    if (entree.coches[0]) return preventionSecondaire(entree.taux);
    return preventionPrimaire(nombreFacteurs(entree.coches), entree.taux);
}

LectureTaux lireTauxLdl(std::string_view saisie)
{
    while (!saisie.empty() && (saisie.front() == ' ' || saisie.front() == '\t')) saisie.remove_prefix(1);
    while (!saisie.empty() && (saisie.back() == ' ' || saisie.back() == '\t')) saisie.remove_suffix(1);
    // The default state is Vide, which lets the caller tell an empty answer from a wrong one.
    if (saisie.empty()) return {};

    std::string texte(saisie);
    if (texte.size() >= 2 && texte[1] == '.') texte[1] = ',';
    const auto valeur = num::parseNumber(texte);
    // Written as a negation so that a NaN would be refused along with zero and negative values.
    if (!valeur || !(*valeur > 0)) return {LectureTaux::Etat::Erreur, {}};
    return {LectureTaux::Etat::Valide, {texte, *valeur}};
}

}  // namespace tess::score
