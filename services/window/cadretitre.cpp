#include "services/window/cadretitre.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tess {

CadreTitre::CadreTitre(const QString& titre, QWidget* parent) : QGroupBox(titre, parent) {}

void CadreTitre::setCouleurTitre(const QColor& couleur)
{
    if (couleur == m_couleurTitre) return;
    m_couleurTitre = couleur;
    update();
}

void CadreTitre::setFondCadre(const QColor& couleur)
{
    if (couleur == m_fond) return;
    m_fond = couleur;
    update();
}

QFont CadreTitre::policeTitre() const
{
    QFont gras = font();
    gras.setBold(true);
    return gras;
}

// The style places the title from the option's metrics and colours it from
// the option's palette; it draws it with the painter's font.
void CadreTitre::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    option->fontMetrics = QFontMetrics(policeTitre());
    if (m_couleurTitre.isValid()) option->palette.setColor(QPalette::WindowText, m_couleurTitre);
}

void CadreTitre::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    peintre.setFont(policeTitre());
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (m_fond.isValid()) peintre.fillRect(rect(), m_fond);
    peintre.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace tess
