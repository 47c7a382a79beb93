/*
 * Measures tabs whose captions may span several lines, and remembers each size by caption and icon
 * until the font, style or screen changes, when all are dropped.
 */
#include "score/window/bandeonglets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>

namespace tess::score {

QSize BandeOnglets::tabSizeHint(int index) const
{
    if (index < 0 || index >= count()) return QTabBar::tabSizeHint(index);
    const QString texte = tabText(index);
    const qint64 icone = tabIcon(index).cacheKey();
    for (const Mesure& mesure : m_mesures)
        if (mesure.texte == texte && mesure.icone == icone) return mesure.taille;

    QSize taille = QTabBar::tabSizeHint(index);
    const QFontMetrics mesureTexte(font());
    const int lignes = int(texte.count(QLatin1Char('\n'))) + 1;
    // Each line of the caption gets a full line spacing, plus 10 pixels: two lines at a spacing of
    // 15 need 40. A taller size from Qt is kept.
    taille.setHeight(std::max(taille.height(), lignes * mesureTexte.lineSpacing() + 10));
    m_mesures.push_back({texte, icone, taille});
    return taille;
}

void BandeOnglets::changeEvent(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        m_mesures.clear();
        break;
    default:
        break;
    }
    QTabBar::changeEvent(evenement);
}

}  // namespace tess::score
