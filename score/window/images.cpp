#include "score/window/images.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tess::score::images {
namespace {

QPixmap vierge(int largeur, int hauteur)
{
    QPixmap image(largeur, hauteur);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QPixmap flecheRouge()
{
    QPixmap image = vierge(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF fleche{{2, 11}, {17, 11}, {17, 3}, {30, 16}, {17, 29}, {17, 21}, {2, 21}};
    p.setPen(QPen(QColor(120, 0, 0), 1.2));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(fleche);
    return image;
}

QPixmap logoAfssaps()
{
    QPixmap image = vierge(76, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 70, 140), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, 74, 28), 5, 5);
    QFont police = p.font();
    police.setBold(true);
    police.setPixelSize(13);
    p.setFont(police);
    p.setPen(QColor(0, 70, 140));
    p.drawText(QRectF(1, 1, 74, 17), Qt::AlignCenter, QStringLiteral("afssaps"));
    police.setBold(false);
    police.setPixelSize(9);
    p.setFont(police);
    p.setPen(QColor(200, 40, 40));
    p.drawText(QRectF(1, 16, 74, 12), Qt::AlignCenter, QStringLiteral("mars 2005"));
    return image;
}

QPixmap remiseAZero()
{
    QPixmap image = vierge(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 140), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(4, 4, 14, 14), 100 * 16, 290 * 16);
    p.setBrush(QColor(30, 60, 140));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{{10, 0.5}, {15, 4.5}, {9.5, 8}});
    return image;
}

QPixmap information()
{
    QPixmap image = vierge(22, 22);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 70, 160), 1.2));
    p.setBrush(QColor(235, 242, 255));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    QFont police;
    police.setBold(true);
    police.setPixelSize(15);
    p.setFont(police);
    p.setPen(QColor(20, 70, 160));
    p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QLabel* flecheChoixDuSexe(const char* objectName, QWidget* parent)
{
    auto* fleche = new QLabel(parent);
    fleche->setObjectName(QString::fromLatin1(objectName));
    fleche->setPixmap(flecheRouge());
    fleche->setAccessibleName(QStringLiteral("Choisir d'abord le sexe"));
    QSizePolicy place = fleche->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    fleche->setSizePolicy(place);
    return fleche;
}

}  // namespace tess::score::images
