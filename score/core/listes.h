#pragma once
// Items of every drop-down list of the risk-score window, item 0 first.
// The computations work on the index of the chosen item, so the order is
// part of the meaning; the window fills its lists from these tables and the
// reports quote the chosen item's text.

#include "score/core/sexe.h"

#include <span>
#include <string_view>

namespace tess::score::listes {

using Items = std::span<const std::string_view>;

// Page 2: Framingham.
Items ageFramingham();
Items cholesterolTotal();
Items cholesterolHdl();
Items tabac();
Items pressionSystolique();

// Page 3: heart failure. Three lists depend on the sex.
Items ageInsuffisance();
Items imc();
Items ouiNon();  // "oui" first
Items pasInsuffisance(Sexe sexe);
Items frequenceCardiaque(Sexe sexe);
Items diabeteInsuffisance(Sexe sexe);

// Page 4: hypertension.
Items pressionArterielle();
Items nombreFacteurs();
Items nonOui();  // "non" first

}  // namespace tess::score::listes
