/*
 * Paints two kinds of push button by hand while QPushButton keeps handling clicks, keys and focus.
 * One fills a rounded shape, rings it with a border and lets the style draw only the caption. The
 * other draws nothing but its caption. Both read the focus state at each repaint.
 */
#include "calculators/calobs/boutonscalobs.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tess::calobs {

namespace {

const QColor kBordGris(0x80, 0x80, 0x80);
const QColor kBordFocus(0x30, 0x70, 0xc0);
const QColor kFondEnfonce(0xe8, 0xe8, 0xe8);
constexpr qreal kRayon = 3;

}  // namespace

BoutonBlanc::BoutonBlanc(const QString& legende, QWidget* parent) : QPushButton(legende, parent)
{
    // In a dialog, an auto-default button is pressed by Enter when it has the focus. Turning this
    // off keeps Enter from doing so.
    setAutoDefault(false);
}

void BoutonBlanc::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    const int bord = hasFocus() ? 2 : 1;
    {
        // The border is a ring between two rounded rectangles, so that it
        // covers whole pixels at the straight edges.
        peintre.setRenderHint(QPainter::Antialiasing);
        QPainterPath exterieur;
        exterieur.addRoundedRect(QRectF(rect()), kRayon, kRayon);
        QPainterPath interieur;
        // Keeps the ring even at the corners: 3 - 1 = 2 normally, 3 - 2 = 1 with the focus. The
        // lower bound of 0 covers borders thicker than the radius.
        const qreal rayonInterieur = std::max<qreal>(0, kRayon - bord);
        interieur.addRoundedRect(QRectF(rect()).adjusted(bord, bord, -bord, -bord), rayonInterieur, rayonInterieur);
        peintre.fillPath(interieur, isDown() ? kFondEnfonce : QColor(Qt::white));
        peintre.fillPath(exterieur.subtracted(interieur), hasFocus() ? kBordFocus : kBordGris);
        peintre.setRenderHint(QPainter::Antialiasing, false);
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(bord, bord, -bord, -bord);
    // Pressing and focus already show in the fill and the border. Without these flags the style
    // won't shift the caption of a pressed button or add its own focus look.
    option.state &= ~(QStyle::State_Sunken | QStyle::State_HasFocus);
    peintre.drawControl(QStyle::CE_PushButtonLabel, option);
}

EtiquetteBouton::EtiquetteBouton(const QString& legende, QWidget* parent) : QPushButton(legende, parent)
{
    setFlat(true);
    setAutoDefault(false);
    QFont gras = font();
    gras.setBold(true);
    setFont(gras);
}

void EtiquetteBouton::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    if (hasFocus()) {
        QFont souligne = font();
        souligne.setUnderline(true);
        peintre.setFont(souligne);
    }
    peintre.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

}  // namespace tess::calobs
