#pragma once
// Colours of the risk-score window, as colour references &H00BBGGRR, and
// the palette helpers that put them on a page.

#include "lumenkit/colorref.h"

#include <QColor>

class QWidget;

namespace tess::score::couleurs {

using Lumenkit::ColorRef;

inline constexpr ColorRef kFenetre = 0x00ADD0DA;
inline constexpr ColorRef kPageLdl = 0x00C0FFFF;
inline constexpr ColorRef kPageFramingham = 0x00AD7E30;
inline constexpr ColorRef kPageInsuffisance = 0x00808000;
inline constexpr ColorRef kPageHta = 0x005A7896;
inline constexpr ColorRef kPageScore2 = 0x00F0E6DC;  // pale blue-grey
inline constexpr ColorRef kBlanc = 0x00FFFFFF;
inline constexpr ColorRef kNoir = 0x00000000;
inline constexpr ColorRef kJaunePale = 0x00C0FFFF;
inline constexpr ColorRef kRouge = 0x000000FF;
inline constexpr ColorRef kRougeFonce = 0x00000080;
inline constexpr ColorRef kRose = 0x00C0C0FF;
inline constexpr ColorRef kFondClasse = 0x00DAFCFE;  // box of the risk class, page 4

QColor couleur(ColorRef ref);

// Background of a panel, and the colour of the texts drawn on it (labels,
// check boxes, option buttons).
void peint(QWidget* widget, ColorRef fond, ColorRef texte);
// A page: its background, and the colour of its texts, darker when
// disabled, which its labels, check boxes and option buttons of that colour
// take from it.
void peintPage(QWidget* page, ColorRef fond, ColorRef texte);
// Text colour only (darker when disabled); the background stays the
// parent's.
void couleurTexte(QWidget* widget, ColorRef texte);

}  // namespace tess::score::couleurs
