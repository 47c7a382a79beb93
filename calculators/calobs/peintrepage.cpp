#include "calculators/calobs/peintrepage.h"

#include "calculators/calobs/twipsimpression.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tess::calobs {
namespace {

// Arial's line (ascent, descent and line gap) is 1.15 of its size. Where
// Arial is missing, the desktop substitutes a font of the same widths but
// often taller lines (Nimbus Sans: 1.37), which would push the advice
// under the footer; lines are therefore never spaced wider than Arial's.
constexpr double kInterligneArial = 1.15;
constexpr int kTwipsParPoint = 20;

}  // namespace

PeintrePage::PeintrePage(const QPaintDevice& device) : m_device(device) {}

QFont PeintrePage::police(const PolicePage& p)
{
    QFont font(QString::fromStdString(p.nom));
    font.setPointSize(p.points);
    font.setBold(p.gras);
    font.setItalic(p.italique);
    font.setUnderline(p.souligne);
    return font;
}

int PeintrePage::hauteurLigneTwips(const PolicePage& p) const
{
    const QFontMetricsF metrics(police(p), &m_device);
    const int mesuree = unitesVersTwips(metrics.lineSpacing(), m_device.logicalDpiY());
    const int arial = static_cast<int>(std::lround(p.points * kTwipsParPoint * kInterligneArial));
    return std::min(mesuree, arial);
}

int PeintrePage::hauteurImprimableTwips() const { return unitesVersTwips(m_device.height(), m_device.logicalDpiY()); }

void PeintrePage::peindre(QPainter& painter, const std::vector<TextePage>& textes) const
{
    const double dpiX = m_device.logicalDpiX();
    const double dpiY = m_device.logicalDpiY();
    for (const TextePage& t : textes) {
        const QFont font = police(t.police);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &m_device);
        // Positions name the top of the line; Qt draws from the baseline.
        const QPointF ligneDeBase(twipsVersUnites(t.gaucheTwips, dpiX), twipsVersUnites(t.hautTwips, dpiY) + metrics.ascent());
        painter.drawText(ligneDeBase, QString::fromStdString(t.texte));
    }
}

}  // namespace tess::calobs
