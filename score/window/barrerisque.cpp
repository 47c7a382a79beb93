/*
 * Draws a risk on a horizontal bar split into three coloured bands, with a mark at the patient's
 * value and the thresholds written below. montre stores the figures and asks for a repaint; efface
 * empties them, and painting and description then yield nothing. A separate accessibility object,
 * made on demand by a factory, reads the same stored values, so what is spoken follows what is
 * drawn.
 */
#include "score/window/barrerisque.h"

#include "common/numbers.h"
#include "score/window/elements.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <mutex>

namespace tess::score {
namespace {

constexpr int kMarge = 8;          // left and right, room for the end labels
constexpr int kHauteurMarque = 8;  // the triangle above the bar
constexpr int kHauteurBarre = 14;

QString pourcent(double valeur) { return depuisUtf8(num::formatPlain(valeur, 1)); }

// The bar as a reader sees it: a progress bar named with its scale, the
// band's thresholds as its description, the risk shown as its value. The
// value interface carries the risk itself on 0 to 100 %, so that a reader
// that speaks a bar's value as a share of its range says the risk.
class BarreRisqueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarreRisqueAccessible(BarreRisque* barre) : QAccessibleWidget(barre, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: it must point to the
        // value-interface part of the object, which the base class does not know about.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral("Risque à 10 ans sur l'échelle de 0 à 30 %");
        case QAccessible::Value:
            return barre()->texteValeur();
        case QAccessible::Description:
            return barre()->description();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override
    {
        // An invalid QVariant stands for "no risk shown", which keeps it distinct from a risk of
        // 0.
        const auto risque = barre()->risque();
        return risque ? QVariant(*risque) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}  // read only
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    BarreRisque* barre() const { return static_cast<BarreRisque*>(widget()); }
};

// Qt offers the factory other classes too, and null leaves those to other factories. The string
// must match the qualified class name, or the bar loses its own accessible object.
QAccessibleInterface* fabriqueBarre(const QString& classe, QObject* objet)
{
    if (classe != QLatin1String("tess::score::BarreRisque")) return nullptr;
    return new BarreRisqueAccessible(static_cast<BarreRisque*>(objet));
}

}  // namespace

BarreRisque::BarreRisque(QWidget* parent) : QWidget(parent)
{
    // Factories are registered for the whole process, so a second bar must not install this one
    // again.
    static std::once_flag une;
    std::call_once(une, [] { QAccessible::installFactory(fabriqueBarre); });
    setObjectName(QStringLiteral("BarreRisque"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarreRisque::montre(double risqueAffiche, SeuilsScore2 seuils, const QString& texte, const QString& categorie)
{
    m_risque = risqueAffiche;
    m_seuils = seuils;
    m_texte = texte;
    m_categorie = categorie;
    update();
    // The notification is built only when an accessibility client is in use.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent change(this, risqueAffiche);
        QAccessible::updateAccessibility(&change);
    }
}

void BarreRisque::efface()
{
    // The thresholds keep their old values, which is harmless to the display since paintEvent and
    // description both test m_risque first.
    m_risque.reset();
    m_texte.clear();
    m_categorie.clear();
    update();
}

QString BarreRisque::description() const
{
    if (!m_risque) return {};
    // %2 and %3 each occur twice and are replaced everywhere. With thresholds 5 and 10, green is
    // under 5, orange from 5 to 10, red from 10.
    return QStringLiteral("%1 ; vert : risque faible à modéré, sous %2 % ; orange : risque élevé, de %2 à %3 % ; "
                          "rouge : risque très élevé, à partir de %3 %")
        .arg(m_categorie, pourcent(m_seuils.eleve), pourcent(m_seuils.tresEleve));
}

QColor BarreRisque::couleurCategorie(CategorieScore2 categorie)
{
    switch (categorie) {
    case CategorieScore2::FaibleAModere: return {0x2e, 0x9e, 0x45};
    case CategorieScore2::Eleve: return {0xf3, 0x92, 0x00};
    case CategorieScore2::TresEleve: return {0xd7, 0x19, 0x1c};
    }
    return {};
}

QSize BarreRisque::sizeHint() const { return {240, minimumSizeHint().height()}; }

QSize BarreRisque::minimumSizeHint() const
{
    // The triangle, the bar, a gap of 2 pixels and one line of labels.
    return {140, kHauteurMarque + kHauteurBarre + 2 + fontMetrics().height()};
}

QRect BarreRisque::rectangleBarre() const
{
    // Keeps at least one pixel of width when the widget is narrower than its two margins.
    return {kMarge, kHauteurMarque, std::max(1, width() - 2 * kMarge), kHauteurBarre};
}

// Turns a percentage into a pixel position; values beyond the scale are held at its ends, so a
// very large risk is marked at the right edge. With a maximum of 30 and a widget 240 wide, the bar
// has 224 pixels and 5 % falls at 8 + 37 = 45.
int BarreRisque::abscisse(double pourcent) const
{
    const QRect barre = rectangleBarre();
    const double part = std::clamp(pourcent / kEchelleMaximum, 0.0, 1.0);
    // Whole pixels of the page: at any scale each colour ends on a device pixel.
    return barre.left() + static_cast<int>(std::lround(part * barre.width()));
}

void BarreRisque::paintEvent(QPaintEvent*)
{
    if (!m_risque) return;
    QPainter peintre(this);
    const QRect barre = rectangleBarre();
    const int x1 = abscisse(m_seuils.eleve);
    const int x2 = abscisse(m_seuils.tresEleve);
    // The three bands share the edges x1 and x2, so they meet without gap or overlap.
    peintre.fillRect(QRect(barre.left(), barre.top(), x1 - barre.left(), barre.height()),
                     couleurCategorie(CategorieScore2::FaibleAModere));
    peintre.fillRect(QRect(x1, barre.top(), x2 - x1, barre.height()), couleurCategorie(CategorieScore2::Eleve));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to fill up to the edge.
    peintre.fillRect(QRect(x2, barre.top(), barre.right() + 1 - x2, barre.height()),
                     couleurCategorie(CategorieScore2::TresEleve));
    peintre.setPen(QPen(palette().color(QPalette::WindowText), 0));
    // An outline drawn by drawRect extends one pixel past the rectangle's width and height; the
    // adjustment keeps it on the bar.
    peintre.drawRect(barre.adjusted(0, 0, -1, -1));

    // The patient's mark: a line across the bar under a triangle.
    const int x = abscisse(*m_risque);
    const QColor encre(Qt::black);
    peintre.fillRect(QRect(x - 1, barre.top() - 2, 2, barre.height() + 4), encre);
    // Smoothing serves the slanted sides of the triangle only; the bands and the line stay sharp.
    peintre.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(x - 5, 0);
    triangle.lineTo(x + 5, 0);
    triangle.lineTo(x, kHauteurMarque - 1);
    triangle.closeSubpath();
    peintre.fillPath(triangle, encre);
    peintre.setRenderHint(QPainter::Antialiasing, false);

    // The scale: both ends and the band's thresholds.
    peintre.setPen(palette().color(QPalette::WindowText));
    const int haut = barre.bottom() + 2;
    const int hauteur = fontMetrics().height();
    // AlignLeft starts the text at the given position, AlignRight ends it there, and otherwise it
    // is centred. The end labels thus stay within the bar's width.
    const auto etiquette = [&](int centre, const QString& texte, Qt::Alignment cote) {
        const int largeur = fontMetrics().horizontalAdvance(texte) + 2;
        int gauche = centre - largeur / 2;
        if (cote & Qt::AlignLeft) gauche = centre;
        if (cote & Qt::AlignRight) gauche = centre - largeur;
        peintre.drawText(QRect(gauche, haut, largeur, hauteur), Qt::AlignCenter, texte);
    };
    etiquette(barre.left(), QStringLiteral("0"), Qt::AlignLeft);
    etiquette(x1, pourcent(m_seuils.eleve), Qt::AlignHCenter);
    etiquette(x2, pourcent(m_seuils.tresEleve), Qt::AlignHCenter);
    etiquette(barre.right() + 1, QStringLiteral("30 %"), Qt::AlignRight);
}

}  // namespace tess::score
