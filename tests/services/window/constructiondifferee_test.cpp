// A part of a window built after its first paint, or at its first need.

#include "services/window/constructiondifferee.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using tess::ConstructionDifferee;

namespace {

// Counts the paints a window receives.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) ++peintures;
        return false;
    }
};

}  // namespace

class ConstructionDiffereeTest : public QObject {
    Q_OBJECT

private slots:
    void quandEstElleConstruite_data();
    void quandEstElleConstruite();
    void fenetreFermeeAvantLaConstruction();
};

void ConstructionDiffereeTest::quandEstElleConstruite_data()
{
    QTest::addColumn<QString>("besoin");   // what happens before the events are handled
    QTest::addColumn<bool>("montree");     // the window is shown
    QTest::addColumn<bool>("construiteAvant");  // built before the events are handled
    QTest::addColumn<bool>("construiteApres");  // built once they are

    QTest::newRow("rien, fenêtre jamais montrée") << "" << false << false << false;
    QTest::newRow("première peinture") << "" << true << false << true;
    QTest::newRow("besoin immédiat") << "construit" << false << true << true;
    QTest::newRow("besoin immédiat puis peinture") << "construit" << true << true << true;
    QTest::newRow("prévue avant la peinture") << "prevoit" << false << false << true;
    QTest::newRow("prévue et peinte") << "prevoit" << true << false << true;
}

void ConstructionDiffereeTest::quandEstElleConstruite()
{
    QFETCH(QString, besoin);
    QFETCH(bool, montree);
    QFETCH(bool, construiteAvant);
    QFETCH(bool, construiteApres);

    QWidget fenetre;
    fenetre.resize(200, 100);
    CompteurPeintures compteur;
    fenetre.installEventFilter(&compteur);
    int constructions = 0;
    int peinturesAvantConstruction = -1;
    QLabel* partie = nullptr;
    auto* differee = new ConstructionDifferee(fenetre, [&] {
        ++constructions;
        peinturesAvantConstruction = compteur.peintures;
        partie = new QLabel(QStringLiteral("Résultats"), &fenetre);
    });
    if (besoin == QLatin1String("construit")) differee->construit();
    if (besoin == QLatin1String("prevoit")) differee->prevoit();
    QCOMPARE(differee->estConstruite(), construiteAvant);
    QCOMPARE(partie != nullptr, construiteAvant);

    if (montree) {
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    }
    QTRY_COMPARE_WITH_TIMEOUT(differee->estConstruite(), construiteApres, 1000);
    QTest::qWait(20);
    QCOMPARE(partie != nullptr, construiteApres);
    QCOMPARE(constructions, construiteApres ? 1 : 0);
    // Left to the first paint, the part never delays it.
    if (montree && besoin.isEmpty()) QCOMPARE(peinturesAvantConstruction, 1);

    // A later paint or need never builds it twice.
    fenetre.update();
    differee->construit();
    QTest::qWait(20);
    QCOMPARE(constructions, 1);
}

void ConstructionDiffereeTest::fenetreFermeeAvantLaConstruction()
{
    int constructions = 0;
    {
        QWidget fenetre;
        auto* differee = new ConstructionDifferee(fenetre, [&] { ++constructions; });
        differee->prevoit();
    }
    QTest::qWait(20);
    QCOMPARE(constructions, 0);
}

QTEST_MAIN(ConstructionDiffereeTest)
#include "constructiondifferee_test.moc"
