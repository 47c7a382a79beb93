// The main window scaled to the screen (Moniteur.cfg holding 0): its size,
// every control and line follow the factors of AdapteTaille, nothing is cut
// off and nothing overlaps. Run once per screen size: the size comes from
// TESS_TEST_SCREEN ("1280x1024"), 1024 x 768 by default.

#include "platform/scriptedplatform.h"
#include "platform/twips.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <cmath>

using namespace tess;

namespace {

QSize testScreen()
{
    const QList<QByteArray> parts = qgetenv("TESS_TEST_SCREEN").split('x');
    if (parts.size() == 2) return QSize(parts[0].toInt(), parts[1].toInt());
    return QSize(1024, 768);
}

// The controls a user reads or clicks; the decorative picture Imgchoix
// lies under some of them by design, and the hover frame is drawn over
// whatever it frames.
const char* const kUserControls[] = {
    "ImgIcone(0)", "ImgIcone(1)", "ImgIcone(2)", "ImgIcone(3)", "ImgIcone(4)", "ImgIcone(5)", "ImgIcone(6)",
    "LblReduire(0)", "LblReduire(1)", "LblD", "LblT", "LblSaint", "LblMenu(0)", "LblMenu(1)", "LblJF",
    "ImgEuro", "Image1", "Lbl1", "Lbl2", "LblV",
};

}  // namespace

class FrmChoixScaledTest : public QObject {
    Q_OBJECT

private slots:
    void reduireFollowsTheHorizontalFactor_data()
    {
        QTest::addColumn<QByteArray>("orv");
        QTest::addColumn<double>("designLeft");
        QTest::newRow("personal page off") << orvCfg() << 4560.0;
        QTest::newRow("personal page on")
            << orvCfg("#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#") << 5280.0;
    }

    void reduireFollowsTheHorizontalFactor()
    {
        QFETCH(QByteArray, orv);
        QFETCH(double, designLeft);
        TestFolder folder;
        folder.write("Moniteur.cfg", "0\r\n");
        folder.write("ORV.cfg", orv);
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        QCOMPARE(QApplication::primaryScreen()->size(), testScreen());
        FrmChoix window(platform);
        const float factor = window.scalingFactors().horizontal;
        const float expectedFactor = testScreen().width() / 800.0f;
        QVERIFY2(std::abs(factor - expectedFactor) < 0.005f, qPrintable(QString::number(factor)));
        QVERIFY(window.scalingFactors().vertical > testScreen().height() / 600.0f - 0.01f);
        QVERIFY(!window.menuAction("mnu17")->isChecked());
        const int expected = twipsToPixels(designLeft * factor);
        QCOMPARE(window.findChild<ClickableLabel*>("LblReduire(0)")->x(), expected);
    }

    // Every control the user needs lies inside the window's inner area and
    // clear of the others; the surface and the lines under the menu span
    // the whole width.
    void everyControlInsideAndApart_data()
    {
        QTest::addColumn<QByteArray>("orv");
        QTest::newRow("tray at launch, personal page on")
            << orvCfg("#TRUE#", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#");
        QTest::newRow("taskbar, personal page off") << orvCfg();
    }

    void everyControlInsideAndApart()
    {
        QFETCH(QByteArray, orv);
        TestFolder folder;
        folder.write("Moniteur.cfg", "0\r\n");
        folder.write("ORV.cfg", orv);
        folder.write("Praticien.cfg", "\"Martin-Lefebvre de la Tour\",\"Saint-Remy-de-Provence\"\r\n");
        ScriptedPlatform platform;
        platform.setProgramFolder(folder.path());
        FrmChoix window(platform);
        window.showNormal();  // out of the tray, or of the task bar
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QWidget* surface = window.centralWidget();
        const int barHeight = window.menuBar()->height();
        QCOMPARE(surface->width(), window.width());
        QCOMPARE(surface->height() + barHeight, window.height());
        QCOMPARE(surface->width(), twipsToPixels(7140 * window.scalingFactors().horizontal));
        for (const char* line : {"Line3", "Line4"})
            QCOMPARE(window.findChild<QWidget*>(line)->width(), window.width());

        QList<QPair<QString, QRect>> placed;
        for (const char* name : kUserControls) {
            auto* control = window.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            if (!control->isVisibleTo(&window)) continue;
            const QRect area(control->mapTo(surface, QPoint(0, 0)), control->size());
            QVERIFY2(surface->rect().contains(area),
                     qPrintable(QStringLiteral("%1 %2,%3 %4x%5 outside %6x%7").arg(name).arg(area.x())
                                    .arg(area.y()).arg(area.width()).arg(area.height())
                                    .arg(surface->width()).arg(surface->height())));
            for (const auto& [other, otherArea] : placed) {
                // The form lays the version's line over the foot of Image1.
                if (QLatin1String(name) == QLatin1String("LblV") && other == QLatin1String("Image1")) continue;
                QVERIFY2(!area.intersects(otherArea), qPrintable(QStringLiteral("%1 over %2").arg(name, other)));
            }
            placed.append({QString::fromLatin1(name), area});
        }
        QVERIFY(placed.size() >= 18);
    }
};

int main(int argc, char* argv[])
{
    const QSize screen = testScreen();
    QTemporaryFile screens;
    screens.open();
    screens.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(screen.width()).arg(screen.height()).toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    FrmChoixScaledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmchoix_scaled_test.moc"
