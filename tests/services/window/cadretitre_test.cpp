// A group box with a bold, coloured title: it looks like a plain box given
// that font and colour, while the controls inside keep their own.

#include "services/window/cadretitre.h"

#include <QLabel>
#include <cstdlib>
#include <QTest>

namespace {

// The style shades the inside of a box a little.
bool proche(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

void colore(QWidget& fenetre, const QColor& fond)
{
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, fond);
    fenetre.setPalette(p);
}

}  // namespace

class CadreTitreTest : public QObject {
    Q_OBJECT

private slots:
    void titreCommeUnCadreGrasEtColore_data();
    void titreCommeUnCadreGrasEtColore();
    void lesControlesDedansGardentLeurPoliceEtLeursCouleurs();
    void fondSousToutLeCadre();
};

void CadreTitreTest::titreCommeUnCadreGrasEtColore_data()
{
    QTest::addColumn<QColor>("couleur");  // invalid: the box's own text colour
    QTest::addColumn<QColor>("fenetre");
    QTest::newRow("blanc sur vert") << QColor(Qt::white) << QColor(0, 128, 128);
    QTest::newRow("blanc sur bleu foncé") << QColor(Qt::white) << QColor(0, 0, 128);
    QTest::newRow("couleur de la palette") << QColor() << QColor(240, 248, 248);
}

void CadreTitreTest::titreCommeUnCadreGrasEtColore()
{
    QFETCH(QColor, couleur);
    QFETCH(QColor, fenetre);

    QWidget fond;
    colore(fond, fenetre);
    fond.resize(260, 200);

    tess::CadreTitre cadre(QStringLiteral("Coefficient de conversion"), &fond);
    cadre.setGeometry(10, 10, 240, 80);
    cadre.setCouleurTitre(couleur);

    // What it should look like: a box with nothing inside, its own font bold
    // and its own text in the colour.
    QGroupBox attendu(QStringLiteral("Coefficient de conversion"), &fond);
    attendu.setGeometry(10, 110, 240, 80);
    QFont gras = attendu.font();
    gras.setBold(true);
    attendu.setFont(gras);
    if (couleur.isValid()) {
        QPalette texte = attendu.palette();
        texte.setColor(QPalette::WindowText, couleur);
        attendu.setPalette(texte);
    }
    fond.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fond));

    QCOMPARE(cadre.grab().toImage(), attendu.grab().toImage());
}

void CadreTitreTest::lesControlesDedansGardentLeurPoliceEtLeursCouleurs()
{
    QWidget fond;
    fond.resize(260, 120);
    tess::CadreTitre cadre(QStringLiteral("Catégorie"), &fond);
    cadre.setGeometry(10, 10, 240, 100);
    cadre.setCouleurTitre(Qt::white);
    cadre.setFondCadre(Qt::blue);
    auto* dedans = new QLabel(QStringLiteral("Ancien vers nouveau"), &cadre);
    dedans->setGeometry(10, 30, 200, 24);
    QLabel horsCadre(QStringLiteral("Ancien vers nouveau"), &fond);
    fond.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fond));

    QVERIFY(!dedans->font().bold());
    QCOMPARE(dedans->font(), horsCadre.font());
    QCOMPARE(dedans->palette(), horsCadre.palette());
}

void CadreTitreTest::fondSousToutLeCadre()
{
    const QColor bleu(0, 0, 255);
    const QColor vert(0, 128, 0);
    QWidget fond;
    colore(fond, vert);
    fond.resize(260, 120);
    tess::CadreTitre cadre(QStringLiteral("Catégorie"), &fond);
    cadre.setGeometry(10, 10, 240, 100);
    cadre.setFondCadre(bleu);
    fond.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fond));

    const QRect interieur = cadre.contentsRect();
    const QImage image = cadre.grab().toImage();
    QVERIFY(proche(image.pixelColor(interieur.center()), bleu));
    QVERIFY(proche(image.pixelColor(interieur.bottomRight()), bleu));
    QCOMPARE(image.pixelColor(cadre.width() - 2, 1), bleu);  // beside the title, above the frame
    QCOMPARE(fond.grab().toImage().pixelColor(5, 5), vert);  // outside the box

    cadre.setFondCadre({});
    QVERIFY(proche(cadre.grab().toImage().pixelColor(interieur.center()), vert));
}

QTEST_MAIN(CadreTitreTest)
#include "cadretitre_test.moc"
