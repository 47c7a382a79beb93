// The main window scaled to a 1024 x 768 screen (Moniteur.cfg holding 0):
// its size and the place of "Réduire" follow the factors of AdapteTaille.

#include "platform/scriptedplatform.h"
#include "platform/twips.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/frmchoix.h"
#include "testfolder.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <cmath>

using namespace tess;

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
        QCOMPARE(QApplication::primaryScreen()->size(), QSize(1024, 768));
        FrmChoix window(platform);
        const float factor = window.scalingFactors().horizontal;
        QVERIFY2(std::abs(factor - 1.28f) < 0.005f, qPrintable(QString::number(factor)));
        QVERIFY(window.scalingFactors().vertical > 1.27f);
        QVERIFY(!window.menuAction("mnu17")->isChecked());
        const int expected = twipsToPixels(designLeft * factor);
        QCOMPARE(window.findChild<ClickableLabel*>("LblReduire(0)")->x(), expected);
        QVERIFY(window.width() > 476 * 1.27);
    }
};

int main(int argc, char* argv[])
{
    // A 1024 x 768 screen for the offscreen platform.
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1024, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    FrmChoixScaledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmchoix_scaled_test.moc"
