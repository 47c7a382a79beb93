#pragma once
// Capital letters of a UTF-8 text, accented letters included ("élevé" ->
// "ÉLEVÉ"), as the hypertension report writes the risk class.

#include <string>
#include <string_view>

namespace tess::score {

// Covers the letters of French: a-z, the Latin-1 letters (à..þ), œ and ÿ.
// Other characters are kept as they are.
std::string majuscules(std::string_view texte);

}  // namespace tess::score
