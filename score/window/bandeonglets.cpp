#include "score/window/bandeonglets.h"

#include <QFontMetrics>

namespace tess::score {

QSize BandeOnglets::tabSizeHint(int index) const
{
    QSize taille = QTabBar::tabSizeHint(index);
    const QFontMetrics mesure(font());
    const int lignes = int(tabText(index).count(QLatin1Char('\n'))) + 1;
    taille.setHeight(std::max(taille.height(), lignes * mesure.lineSpacing() + 10));
    return taille;
}

}  // namespace tess::score
