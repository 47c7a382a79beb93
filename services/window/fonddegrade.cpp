#include "services/window/fonddegrade.h"

#include <QPainter>

namespace tess {
namespace {

constexpr double kEchelleVerticale = 510.0;
constexpr int kBandes = 256;
constexpr double kHauteurBande = 2.0;

}  // namespace

QImage peindreFondDegrade(const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const double unite = taille.height() / kEchelleVerticale;
    for (int k = 0; k < kBandes; ++k) {
        // Band k covers 508 - 2k .. 510 - 2k on the 510-unit scale.
        const double bas = (kEchelleVerticale - kHauteurBande * k) * unite;
        const double haut = bas - kHauteurBande * unite;
        painter.setBrush(QColor(k, k, k));
        // One pixel of overlap so that no band leaves a seam when rounded.
        painter.drawRect(QRectF(0, haut, taille.width(), bas - haut + 1));
    }
    return image;
}

QImage peindreFondDegradeBleu(const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const double unite = taille.height() / kEchelleVerticale;
    for (int k = 0; k < kBandes; ++k) {
        const double haut = kHauteurBande * k * unite;
        painter.setBrush(QColor(0, 0, 255 - k));
        painter.drawRect(QRectF(0, haut, taille.width(), kHauteurBande * unite + 1));
    }
    return image;
}

}  // namespace tess
