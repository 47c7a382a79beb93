#pragma once
// The text put on the clipboard when the window closes: the report of the
// tab in front, built from what its controls show at that moment. Tabs 2 to
// 4 separate their lines with a single LF and have no final line end; an
// empty result gives the empty text.

#include <string>
#include <string_view>

namespace tess::score {

// Tab 1: the advice text as it stands (possibly retouched), every line end
// written CR LF.
std::string rapportLdl(std::string_view conseil);

// Tab 2: the chosen items' texts and the labels P tot, RCV, RCVR.
struct EcranFramingham {
    std::string age, cholesterol, hdl, tabac, pression;
    bool nonTraitee = false;  // option "Non traitée" chosen
    std::string total, risque, risqueRecalibre;
};
std::string rapportFramingham(const EcranFramingham& ecran);

// Tab 3.
struct EcranInsuffisance {
    bool femme = false;  // option "Femme" chosen
    std::string age, imc, pas, frequence, hvg, diabete, valvulopathie, coronaire;
    std::string total, risque;
};
std::string rapportInsuffisance(const EcranInsuffisance& ecran);

// Tab 4.
struct EcranHta {
    std::string pression, facteurs, organesCibles, diabete, maladieCardioRenale;
    std::string classe, commentaire;
};
std::string rapportHta(const EcranHta& ecran);

}  // namespace tess::score
