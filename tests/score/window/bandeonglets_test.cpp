// The tab strip keeps each tab's measured size: it must still follow a
// change of caption or font, as a strip measuring afresh does.
#include "score/window/bandeonglets.h"

#include <QTest>

#include <functional>

using namespace tess::score;

namespace {

using Changement = std::function<void(QTabBar&)>;

const QStringList kLegendes{QStringLiteral("Facteurs de risque\net LDL-C"), QStringLiteral("Score de\nFramingham"),
                            QStringLiteral("Risque CV\net HTA")};

// As the window sets its strip: tabs at their own sizes.
void remplis(QTabBar& bande)
{
    bande.setExpanding(false);
    for (const QString& legende : kLegendes) bande.addTab(legende);
}

QList<QRect> onglets(QTabBar& bande)
{
    QList<QRect> rectangles;
    for (int i = 0; i < bande.count(); ++i) rectangles << bande.tabRect(i);
    return rectangles;
}

}  // namespace

class TestBandeOnglets : public QObject {
    Q_OBJECT

private slots:
    void suitLesChangements_data()
    {
        QTest::addColumn<Changement>("change");
        QTest::addColumn<bool>("plusLarge");
        QTest::newRow("police plus grande") << Changement([](QTabBar& b) {
            QFont police = b.font();
            police.setPointSizeF(police.pointSizeF() * 1.5);
            b.setFont(police);
        }) << true;
        QTest::newRow("légende plus longue") << Changement([](QTabBar& b) {
            b.setTabText(1, QStringLiteral("Score de Framingham\nsur dix ans"));
        }) << true;
        QTest::newRow("onglet ôté") << Changement([](QTabBar& b) { b.removeTab(0); }) << false;
        QTest::newRow("onglet ajouté devant") << Changement([](QTabBar& b) {
            b.insertTab(0, QStringLiteral("Risque d' insuffisance\ncardiaque"));
        }) << true;
    }

    // A strip measured before the change, then changed, lays its tabs out
    // as a new strip built with the change does.
    void suitLesChangements()
    {
        QFETCH(Changement, change);
        QFETCH(bool, plusLarge);
        BandeOnglets mesuree;
        remplis(mesuree);
        const int largeurAvant = onglets(mesuree).constLast().right();
        change(mesuree);

        BandeOnglets neuve;
        remplis(neuve);
        change(neuve);
        QCOMPARE(onglets(mesuree), onglets(neuve));
        QCOMPARE(onglets(mesuree).constLast().right() > largeurAvant, plusLarge);
    }

    // Two-line captions get tabs tall enough for both lines.
    void deuxLignes()
    {
        BandeOnglets bande;
        bande.addTab(QStringLiteral("Une ligne"));
        bande.addTab(QStringLiteral("Deux\nlignes"));
        QVERIFY(bande.tabRect(1).height() >= 2 * bande.fontMetrics().lineSpacing());
    }
};

QTEST_MAIN(TestBandeOnglets)
#include "bandeonglets_test.moc"
