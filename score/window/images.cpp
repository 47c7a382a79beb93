/*
 * Draws the window's small pictures with QPainter, each in a lambda that gardee runs on an
 * antialiased painter when the picture is not yet kept. Because the pixels are reused, a lambda
 * must depend on nothing that changes between calls.
 */
#include "score/window/images.h"

#include "lumenkit/keptpicture.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tess::score::images {
namespace {

// Each picture is drawn once per program and kept: every page that shows it
// again, at each opening, takes the same pixels.
QPixmap gardee(const char* nom, int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    // The prefix keeps these names apart from the other pictures in the same store, such as the
    // frames of the drop-down lists.
    return Lumenkit::keptPicture(QStringLiteral("tess-score-image-") + QLatin1String(nom), QSize(largeur, hauteur),
                                 1.0, true, [&](QPainter& p) {
                                     p.setRenderHint(QPainter::Antialiasing);
                                     dessin(p);
                                 });
}

}  // namespace

QPixmap flecheRouge()
{
    return gardee("fleche", 32, 32, [](QPainter& p) {
        // The shape is symmetrical about y = 16, the middle of the picture: a shaft 10 pixels
        // thick (11 to 21) and a head from 3 to 29 with its tip at x = 30.
        const QPolygonF fleche{{2, 11}, {17, 11}, {17, 3}, {30, 16}, {17, 29}, {17, 21}, {2, 21}};
        p.setPen(QPen(QColor(120, 0, 0), 1.2));
        p.setBrush(QColor(220, 20, 20));
        p.drawPolygon(fleche);
    });
}

QPixmap logoAfssaps()
{
    return gardee("afssaps", 76, 30, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 70, 140), 1.5));
        p.setBrush(Qt::white);
        // The inset of 1 leaves room for the pen: half of 1.5 is 0.75, so the outline stays inside
        // the 76 x 30 picture.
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
    });
}

QPixmap remiseAZero()
{
    return gardee("remise", 22, 22, [](QPainter& p) {
        p.setPen(QPen(QColor(30, 60, 140), 2.4, Qt::SolidLine, Qt::RoundCap));
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc runs from 100 to 390 degrees, which leaves a gap of 70 degrees at the upper right
        // for the arrowhead.
        p.drawArc(QRectF(4, 4, 14, 14), 100 * 16, 290 * 16);
        p.setBrush(QColor(30, 60, 140));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{10, 0.5}, {15, 4.5}, {9.5, 8}});
    });
}

QPixmap information()
{
    return gardee("information", 22, 22, [](QPainter& p) {
        p.setPen(QPen(QColor(20, 70, 160), 1.2));
        p.setBrush(QColor(235, 242, 255));
        p.drawEllipse(QRectF(1, 1, 20, 20));
        QFont police;
        police.setBold(true);
        police.setPixelSize(15);
        p.setFont(police);
        p.setPen(QColor(20, 70, 160));
        p.drawText(QRectF(1, 1, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QLabel* flecheChoixDuSexe(const char* objectName, QWidget* parent)
{
    auto* fleche = new QLabel(parent);
    fleche->setObjectName(QString::fromLatin1(objectName));
    fleche->setPixmap(flecheRouge());
    fleche->setAccessibleName(QStringLiteral("Choisir d'abord le sexe"));
    // sizePolicy() returns a copy, so the change takes effect only once it is set back.
    QSizePolicy place = fleche->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    fleche->setSizePolicy(place);
    return fleche;
}

}  // namespace tess::score::images
