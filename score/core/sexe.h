#pragma once
// The patient's sex as pages 2 and 3 ask for it ("Homme" / "Femme").

namespace tess::score {

enum class Sexe { Homme, Femme };

}  // namespace tess::score
