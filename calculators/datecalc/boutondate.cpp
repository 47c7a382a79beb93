/*
 * Draws a date button from its two stored colours, its focus state and its text, and repaints when
 * the colours change.
 */
#include "calculators/datecalc/boutondate.h"

#include <QPainter>

namespace tess::datecalc {

namespace {

const QColor kBord(0x20, 0x20, 0x20);
const QColor kBordFocus(0xff, 0xd7, 0x00);

}  // namespace

BoutonDate::BoutonDate(const QString& texte, QWidget* parent) : QPushButton(texte, parent)
{
    QFont gras = font();
    gras.setBold(true);
    setFont(gras);
    // Qt no longer clears the background first, so paintEvent has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoutonDate::setCouleurs(const QColor& fond, const QColor& texte)
{
    if (fond == m_fond && texte == m_texte) return;
    m_fond = fond;
    m_texte = texte;
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::Button, fond);
    p.setColor(QPalette::ButtonText, texte);
    setPalette(p);
    update();
}

void BoutonDate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int epaisseur = hasFocus() ? 2 : 1;
    // The border is what the inner fill leaves uncovered: with the focus, a 100 by 30 button keeps
    // a 96 by 26 interior.
    p.fillRect(rect(), hasFocus() ? kBordFocus : kBord);
    const QRect interieur = rect().adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur);
    p.fillRect(interieur, m_fond);
    p.setPen(m_texte);
    p.drawText(interieur, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

}  // namespace tess::datecalc
