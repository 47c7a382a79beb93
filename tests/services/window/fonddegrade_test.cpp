// The blue gradient of the peak-flow window: bright blue at the top,
// black at the bottom, 256 bands on a scale of 510 units.

#include "services/window/fonddegrade.h"

#include <QTest>

class FondDegradeTest : public QObject {
    Q_OBJECT

private slots:
    void degradeBleu_data()
    {
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("haut") << 510 << 0 << QColor(0, 0, 255);
        QTest::newRow("bande 1") << 510 << 3 << QColor(0, 0, 254);
        QTest::newRow("milieu") << 510 << 256 << QColor(0, 0, 127);
        QTest::newRow("bas") << 510 << 509 << QColor(0, 0, 1);
        QTest::newRow("fenêtre de 428 pixels, bas") << 428 << 427 << QColor(0, 0, 1);
    }
    void degradeBleu()
    {
        QFETCH(int, hauteur);
        QFETCH(int, y);
        QFETCH(QColor, couleur);
        const QImage image = tess::peindreFondDegradeBleu(QSize(40, hauteur));
        QCOMPARE(image.size(), QSize(40, hauteur));
        QCOMPARE(image.pixelColor(20, y), couleur);
        QCOMPARE(image.pixelColor(0, y), image.pixelColor(39, y));
    }
};

QTEST_GUILESS_MAIN(FondDegradeTest)
#include "fonddegrade_test.moc"
