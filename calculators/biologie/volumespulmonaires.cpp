/*
 * Paints the lung volumes as one stacked column, with brackets beside it for the capacities they
 * form. Each repaint works from the widget's current size, so the drawing follows any scaling. The
 * column is drawn first and records the height of each boundary between blocks; the brackets then
 * refer to those boundaries by index, which ties the order of the volume table to the bracket
 * table.
 */
#include "calculators/biologie/volumespulmonaires.h"

#include <QPainter>

namespace {

struct Volume {
    const char* nom;
    // The shares must add up to 1 for the column to fill its height: 0.20 + 0.20 + 0.08 + 0.52.
    // They come from a total of 6.0 l, so 3.1 / 6.0 gives 0.52.
    double part;  // share of the total lung capacity
    QColor couleur;
};
// Usual proportions of an adult: VR 1.2 l, VRE 1.2 l, VC 0.5 l, VRI 3.1 l.
const Volume kVolumes[] = {{"VR", 0.20, QColor(150, 150, 150)},
                           {"VRE", 0.20, QColor(120, 170, 230)},
                           {"VC", 0.08, QColor(120, 210, 140)},
                           {"VRI", 0.52, QColor(240, 200, 110)}};

}  // namespace

VolumesPulmonaires::VolumesPulmonaires(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAccessibleName(QStringLiteral("Volumes pulmonaires : CPT, CI, CRF, VR, VC, VRI, VRE et CV"));
}

void VolumesPulmonaires::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF zone = QRectF(rect()).adjusted(8, 8, -8, -8);
    const double barreGauche = zone.left();
    const double barreLargeur = zone.width() * 0.32;
    const double bas = zone.bottom();
    const double hauteur = zone.height();

    // The four volumes, from the bottom.
    double y = bas;
    // Four blocks have five boundaries, index 0 being the bottom. A fifth volume would need a
    // larger array.
    double limites[5];
    limites[0] = bas;
    int i = 1;
    for (const Volume& v : kVolumes) {
        const double h = v.part * hauteur;
        const QRectF bloc(barreGauche, y - h, barreLargeur, h);
        p.fillRect(bloc, v.couleur);
        p.setPen(Qt::black);
        p.drawRect(bloc);
        p.drawText(bloc, Qt::AlignCenter, QLatin1String(v.nom));
        y -= h;
        limites[i++] = y;
    }

    // The capacities as brackets to the right: name, from the bottom limit
    // index to the top limit index.
    struct Capacite {
        const char* nom;
        int de, a, colonne;
    };
    // CRF runs from boundary 0 to 2, that is VR + VRE. CI starts where CRF ends, so both fit in
    // column 0; CV and CPT overlap them and get their own columns.
    const Capacite capacites[] = {{"CRF", 0, 2, 0}, {"CI", 2, 4, 0}, {"CV", 1, 4, 1}, {"CPT", 0, 4, 2}};
    const double colonneLargeur = (zone.right() - barreGauche - barreLargeur) / 3.0;
    for (const Capacite& c : capacites) {
        const double x = barreGauche + barreLargeur + 10 + c.colonne * colonneLargeur;
        // Both ends are drawn in by 2 pixels, which leaves a gap of 4 between CRF and CI at their
        // common boundary.
        const double haut = limites[c.a] + 2;
        const double basC = limites[c.de] - 2;
        p.setPen(QPen(QColor(0, 70, 140), 2));
        p.drawLine(QPointF(x, haut), QPointF(x, basC));
        p.drawLine(QPointF(x - 4, haut), QPointF(x + 4, haut));
        p.drawLine(QPointF(x - 4, basC), QPointF(x + 4, basC));
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 4, (haut + basC) / 2 - 10, colonneLargeur - 6, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QLatin1String(c.nom));
    }
}
