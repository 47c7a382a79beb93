// The program stays on after its last window while the clipboard holds
// its report, and ends when another program copies or at the time limit.
#include "score/window/gardepressepapiers.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using tess::score::GardePressePapiers;

// Sets a clipboard text, builds a guard from the clipboard, a time limit and a function telling
// whether the text is ours, then counts its fini signals. The spy has to exist before
// derniereFenetreFermee is called, because that call may emit fini before it returns. The tests
// then cover the three ways to end: at once, on a clipboard change after ownership is lost, and
// when the limit runs out.
class TestGardePressePapiers : public QObject {
    Q_OBJECT

private slots:
    void finitSelonLePressePapiers_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("possede");
        QTest::addColumn<bool>("finiAussitot");
        QTest::newRow("rapport vide") << QString() << true << true;
        QTest::newRow("texte d'un autre programme") << QStringLiteral("autre") << false << true;
        QTest::newRow("notre rapport") << QStringLiteral("SCORE de FRAMINGHAM") << true << false;
    }
    void finitSelonLePressePapiers()
    {
        QFETCH(QString, texte);
        QFETCH(bool, possede);
        QFETCH(bool, finiAussitot);
        QClipboard* pressePapiers = QGuiApplication::clipboard();
        pressePapiers->setText(texte);
        // One hour is far longer than the test runs, so a fini counted here cannot come from the
        // time limit.
        GardePressePapiers garde(pressePapiers, 1h, [possede] { return possede; });
        QSignalSpy fini(&garde, &GardePressePapiers::fini);
        garde.derniereFenetreFermee();
        QCOMPARE(fini.count(), finiAussitot ? 1 : 0);
    }

    void finitQuandUnAutreProgrammeCopie()
    {
        QClipboard* pressePapiers = QGuiApplication::clipboard();
        pressePapiers->setText(QStringLiteral("RISQUE ÉLEVÉ"));
        bool possede = true;
        // Captured by reference, so the guard sees possede turn false further down; a copy would
        // stay true and the last count would remain 0.
        GardePressePapiers garde(pressePapiers, 1h, [&possede] { return possede; });
        QSignalSpy fini(&garde, &GardePressePapiers::fini);

        // A change while the windows are still open is ours: nothing ends.
        emit pressePapiers->changed(QClipboard::Clipboard);
        QCOMPARE(fini.count(), 0);

        garde.derniereFenetreFermee();
        emit pressePapiers->changed(QClipboard::Clipboard);  // still ours
        QCOMPARE(fini.count(), 0);
        possede = false;  // another program copied
        emit pressePapiers->changed(QClipboard::Clipboard);
        QCOMPARE(fini.count(), 1);
    }

    void finitALaLimite()
    {
        QClipboard* pressePapiers = QGuiApplication::clipboard();
        pressePapiers->setText(QStringLiteral("Prévention primaire"));
        GardePressePapiers garde(pressePapiers, 20ms, [] { return true; });
        QSignalSpy fini(&garde, &GardePressePapiers::fini);
        garde.derniereFenetreFermee();
        // Read before the event loop turns again; wait below then runs the loop and returns as
        // soon as fini arrives, with 2 s as the upper bound.
        QCOMPARE(fini.count(), 0);
        QVERIFY(fini.wait(2000));
        QCOMPARE(fini.count(), 1);
    }
};

QTEST_MAIN(TestGardePressePapiers)
#include "gardepressepapiers_test.moc"
