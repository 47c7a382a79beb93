#include "calculators/calobs/peintrepage.h"

#include "calculators/calobs/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

namespace tess::calobs {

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
    return unitesVersTwips(metrics.lineSpacing(), m_device.logicalDpiY());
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
