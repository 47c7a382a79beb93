/*
 * Walks a UTF-8 text byte by byte, shifting a to z and recognising accented letters by their
 * two-byte sequences.
 */
#include "score/core/majuscules.h"

namespace tess::score {

std::string majuscules(std::string_view texte)
{
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c >= 'a' && c <= 'z') {
            resultat += static_cast<char>(c - 'a' + 'A');
            continue;
        }
        // A two-byte letter needs its second byte, so this test keeps a text ending in a lone lead
        // byte from being read past its end.
        if (i + 1 < texte.size()) {
            const auto suivant = static_cast<unsigned char>(texte[i + 1]);
            // U+00E0..U+00FE (but U+00F7, the division sign) -> U+00C0..U+00DE.
            if (c == 0xC3 && suivant >= 0xA0 && suivant <= 0xBE && suivant != 0xB7) {
                // The lead byte stays and the second drops by 0x20: é (C3 A9) becomes É (C3 89).
                resultat += static_cast<char>(0xC3);
                resultat += static_cast<char>(suivant - 0x20);
                ++i;
                continue;
            }
            if (c == 0xC3 && suivant == 0xBF) {  // ÿ -> Ÿ (U+0178)
                resultat += "\xC5\xB8";
                ++i;
                continue;
            }
            if (c == 0xC5 && suivant == 0x93) {  // œ -> Œ (U+0152)
                resultat += "\xC5\x92";
                ++i;
                continue;
            }
        }
        resultat += static_cast<char>(c);
    }
    return resultat;
}

}  // namespace tess::score
