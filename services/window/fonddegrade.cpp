#include "services/window/fonddegrade.h"

#include <QPainter>
#include <QWidget>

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

namespace {

// 256 bands of 2 units from the top of a 510-unit scale, band k painted in
// couleur(k), over `fond` (what shows below the last band).
template <typename CouleurDeBande>
QImage peindreBandes(const QSize& taille, const QColor& fond, CouleurDeBande couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const double unite = taille.height() / kEchelleVerticale;
    for (int k = 0; k < kBandes; ++k) {
        const double haut = kHauteurBande * k * unite;
        painter.setBrush(couleur(k));
        // One pixel of overlap so that no band leaves a seam when rounded.
        painter.drawRect(QRectF(0, haut, taille.width(), kHauteurBande * unite + 1));
    }
    return image;
}

}  // namespace

QImage peindreFondDegradeVersLeBas(const QSize& taille, const QColor& couleurDuBas)
{
    const auto part = [](int composante, int k) { return composante * k / (kBandes - 1); };
    return peindreBandes(taille, couleurDuBas, [&](int k) {
        return QColor(part(couleurDuBas.red(), k), part(couleurDuBas.green(), k), part(couleurDuBas.blue(), k));
    });
}

QImage peindreFondDegradeBleu(const QSize& taille)
{
    return peindreBandes(taille, Qt::black, [](int k) { return QColor(0, 0, 255 - k); });
}

void peintFondFenetre(QWidget& fenetre, const QImage& fond)
{
    QPainter painter(&fenetre);
    if (!fond.isNull())
        painter.drawImage(0, 0, fond);
    else
        painter.fillRect(fenetre.rect(), fenetre.palette().color(QPalette::Window));
}

}  // namespace tess
