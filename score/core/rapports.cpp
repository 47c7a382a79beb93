/*
 * Turns the texts shown on each tab into one plain report. The LDL report only rewrites line ends,
 * while the three others put a French label before each value and join the lines with LF. Each of
 * those three first checks its result text and gives up with an empty string when there is none,
 * so inputs without a result give no report.
 */
#include "score/core/rapports.h"

#include "score/core/majuscules.h"

#include <initializer_list>

namespace tess::score {
namespace {

// Puts the LF before each line but the first, so nothing trails the last one; an empty item gives
// a blank line.
std::string lignesLf(std::initializer_list<std::string> lignes)
{
    std::string texte;
    bool premiere = true;
    for (const std::string& ligne : lignes) {
        if (!premiere) texte += '\n';
        texte += ligne;
        premiere = false;
    }
    return texte;
}

}  // namespace

std::string rapportLdl(std::string_view conseil)
{
    std::string texte;
    texte.reserve(conseil.size() + 16);
    for (std::size_t i = 0; i < conseil.size(); ++i) {
        const char c = conseil[i];
        if (c == '\r') {
            texte += "\r\n";
            // A CR LF pair is consumed as one line end; without this skip its LF would add a
            // second one. "a\r\nb", "a\rb" and "a\nb" thus all give "a\r\nb".
            if (i + 1 < conseil.size() && conseil[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            texte += "\r\n";
        } else {
            texte += c;
        }
    }
    return texte;
}

std::string rapportFramingham(const EcranFramingham& e)
{
    // The other fields may already hold choices, so the result text alone decides.
    if (e.risque.empty()) return {};
    return lignesLf({
        "SCORE de FRAMINGHAM",
        "Tranche d'âge = " + e.age,
        "Cholestérol total (g/l) = " + e.cholesterol,
        "Cholestérol HDL (g/l) = " + e.hdl,
        e.tabac,
        std::string("PA systolique ") + (e.nonTraitee ? "non traitée :" : "traitée :") + e.pression,
        "Total des points : " + e.total,
        "RCV à 10 ans = " + e.risque,
        "Score recalibré (/1,5) = " + e.risqueRecalibre,
    });
}

std::string rapportInsuffisance(const EcranInsuffisance& e)
{
    if (e.risque.empty()) return {};
    std::string texte = "RISQUE de SURVENUE d'une INSUFFISANCE CARDIAQUE\nTranche d'âge = " + e.age;
    // The body mass index line appears for a woman only, hence the text built in two parts with
    // the joining LF added by hand.
    if (e.femme) {
        texte += '\n';
        texte += e.imc;
        texte += " (kg/m²)";
    }
    texte += '\n';
    texte += lignesLf({
                        "PA systolique = " + e.pas,
                        "Fréquence cardiaque = " + e.frequence,
                        "HVG à l'ECG = " + e.hvg,
                        "Diabète = " + e.diabete,
                        "Valvulopathie = " + e.valvulopathie,
                        "Maladie coronarienne = " + e.coronaire,
                        "",
                        "Total des points : " + e.total,
                        "Risque d'insuffisance cardiaque à 4 ans = " + e.risque,
                    });
    return texte;
}

std::string rapportHta(const EcranHta& e)
{
    if (e.classe.empty()) return {};
    return lignesLf({
        "Risque cardio-vasculaire et HTA",
        "Pression artérielle = " + e.pression,
        "Nombre de facteurs de risque = " + e.facteurs,
        "Atteinte des organes cibles = " + e.organesCibles,
        "Diabète = " + e.diabete,
        "Maladie cardiovasculaire ou rénale = " + e.maladieCardioRenale,
        "",
        majuscules(e.classe),
        " => " + e.commentaire,
    });
}

}  // namespace tess::score
