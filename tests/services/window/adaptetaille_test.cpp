/*
 * Checks how a window and its controls are resized from an 800 x 600 design to the actual screen.
 * computeAdapteTaille is tested alone as arithmetic in twips, then AdapteTaille on real widgets in
 * pixels, at 15 twips to a pixel. AdapteTaille writes the two factors it used into the
 * ScalingFactors it is given, and AdapteControle takes them to place a control built later. Both
 * routes are held to the same expected rectangles by checkScaledListAndFrame.
 */
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "services/window/adaptetaille.h"

using tess::AdapteTaille;
using tess::ScalingFactors;

namespace {

// A drop-down list and a frame holding a button, at their design places.
struct ListAndFrame {
    QComboBox* combo;
    QFrame* frame;
    QPushButton* inFrame;
};

ListAndFrame addListAndFrame(QWidget& window)
{
    auto* combo = new QComboBox(&window);
    combo->setGeometry(100, 50, 120, 22);
    auto* frame = new QFrame(&window);
    frame->setGeometry(10, 100, 200, 100);
    auto* inFrame = new QPushButton("OK", frame);
    // Relative to the frame, not the window, so it scales on its own: 20 x 1.28 = 25.6, hence 26.
    inFrame->setGeometry(20, 40, 80, 25);
    return {combo, frame, inFrame};
}

// Where AdapteTaille puts them on a 1024 x 768 screen.
void checkScaledListAndFrame(const ListAndFrame& c)
{
    // Places and widths are rounded to the nearest pixel: 120 x 1.27997 = 153.6 gives 154, and 100
    // x 1.27997 = 127.997 gives 128 where truncation would give 127.
    QCOMPARE(c.combo->geometry(), QRect(128, 64, 154, 22));  // height follows the font
    QCOMPARE(c.frame->geometry(), QRect(13, 128, 256, 128));
    QCOMPARE(c.inFrame->geometry(), QRect(26, 51, 102, 32));  // children of frames too
}

}  // namespace

class AdapteTailleTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is a window size in twips, a screen in twips, then the expected size and factors.
    // The column names and types must match the QFETCH lines in computes.
    void computes_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("newWidth");
        QTest::addColumn<int>("newHeight");
        QTest::addColumn<float>("horizontal");
        QTest::addColumn<float>("vertical");
        // 1024 pixels are 15360 twips, 1.28 times the 12000 of an 800-pixel screen: 7140 x 1.28 =
        // 9139.2 gives 9139 and 5085 x 1.28 = 6508.8 gives 6509. The factors are the rounded size
        // over the design size.
        QTest::newRow("FrmChoix, écran 1024 x 768")
            << 7140.0 << 5085.0 << 15360 << 11520 << 9139 << 6509 << 9139.0f / 7140.0f << 6509.0f / 5085.0f;
        QTest::newRow("écran 800 x 600 : rien ne bouge")
            << 7140.0 << 5085.0 << 12000 << 9000 << 7140 << 5085 << 1.0f << 1.0f;
        QTest::newRow("écran 1280 x 1024")
            << 7140.0 << 5085.0 << 19200 << 15360 << 11424 << 8678 << 11424.0f / 7140.0f << 8678.0f / 5085.0f;
        // Halves go to the even neighbour, so 5084.5 gives 5084. The factor expected is 1, not
        // 7140 / 7140.5 = 0.99993, which QCOMPARE would tell apart.
        QTest::newRow("taille arrondie au pair (7140,5 -> 7140)")
            << 7140.5 << 5084.5 << 12000 << 9000 << 7140 << 5084 << 1.0f << 1.0f;
        QTest::newRow("écran 640 x 480 : réduit")
            << 6000.0 << 4500.0 << 9600 << 7200 << 4800 << 3600 << 0.8f << 0.8f;
        // A zero width has no ratio, so nothing is scaled in either direction: the height keeps
        // 5085 rather than growing to 6509.
        QTest::newRow("fenêtre sans largeur : facteurs 1")
            << 0.0 << 5085.0 << 15360 << 11520 << 0 << 5085 << 1.0f << 1.0f;
    }

    void computes()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(int, newWidth);
        QFETCH(int, newHeight);
        QFETCH(float, horizontal);
        QFETCH(float, vertical);
        const tess::ScaledWindowSize size = tess::computeAdapteTaille(width, height, screenWidth, screenHeight);
        QCOMPARE(size.widthTwips, newWidth);
        QCOMPARE(size.heightTwips, newHeight);
        QCOMPARE(size.factors.horizontal, horizontal);
        QCOMPARE(size.factors.vertical, vertical);
    }

    void factors_of_the_main_window_at_1024()
    {
        const auto size = tess::computeAdapteTaille(7140, 5085, 15360, 11520);
        // The tolerance is tight enough to reject a plain 1.28, which is 0.00003 away; the factors
        // come from the rounded sizes.
        QVERIFY(qAbs(size.factors.horizontal - 1.27997f) < 1e-5f);
        QVERIFY(qAbs(size.factors.vertical - 1.28004f) < 1e-5f);
    }

    // A window of 7140 x 5085 twips (476 x 339 pixels) with a label, a
    // drop-down list and a frame holding a button, on a 1024 x 768 screen.
    void scales_window_and_controls()
    {
        QWidget window;
        window.resize(476, 339);
        auto* label = new QLabel("Perso", &window);
        label->setGeometry(304, 14, 36, 15);  // 4560, 210, 540 x 225 twips
        const ListAndFrame controls = addListAndFrame(window);

        ScalingFactors factors;
        AdapteTaille(window, factors, QSize(1024, 768));

        QCOMPARE(window.size(), QSize(609, 434));  // 9139 / 15 = 609.3, 6509 / 15 = 433.9
        QCOMPARE(factors.horizontal, 9139.0f / 7140.0f);
        QCOMPARE(factors.vertical, 6509.0f / 5085.0f);
        QCOMPARE(label->geometry(), QRect(389, 18, 46, 19));
        checkScaledListAndFrame(controls);
    }

    // The same controls built once the window was scaled land where
    // AdapteTaille put them when they were there.
    void control_built_after_goes_where_it_would_have_been()
    {
        QWidget window;
        window.resize(476, 339);
        ScalingFactors factors;
        AdapteTaille(window, factors, QSize(1024, 768));

        const ListAndFrame controls = addListAndFrame(window);
        tess::AdapteControle(*controls.combo, factors);
        // The button gets no call of its own: AdapteControle on the frame must reach its children.
        tess::AdapteControle(*controls.frame, factors);
        checkScaledListAndFrame(controls);
    }

    void laid_out_controls_left_to_their_layout()
    {
        QWidget window;
        window.resize(476, 339);
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton("A", &window);
        layout->addWidget(button);
        // Shown, with events handled, so that the layout has placed the button before scaling; the
        // second processEvents lets it react to the new size.
        window.show();
        QApplication::processEvents();
        ScalingFactors factors;
        AdapteTaille(window, factors, QSize(1024, 768));
        QApplication::processEvents();
        QCOMPARE(window.size(), QSize(609, 434));
        QCOMPARE(button->width(), 609 - layout->contentsMargins().left() - layout->contentsMargins().right());
    }

    void main_window_controls_on_its_central_widget()
    {
        QMainWindow window;
        window.resize(476, 339);
        auto* central = new QWidget;
        window.setCentralWidget(central);
        auto* label = new QLabel("Date", central);
        label->setGeometry(56, 63, 61, 15);
        ScalingFactors factors;
        AdapteTaille(window, factors, QSize(1024, 768));
        QCOMPARE(window.size(), QSize(609, 434));
        QCOMPARE(label->geometry(), QRect(72, 81, 78, 19));
    }

    // A fixed surface under a menu bar (the main window): the surface is
    // scaled as the form, the bar keeps its height, the window wraps both.
    void main_window_fixed_surface_scaled_with_the_bar_around()
    {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Documents"));
        auto* surface = new QWidget;
        surface->setFixedSize(476, 339);
        window.setCentralWidget(surface);
        auto* label = new QLabel("Date", surface);
        label->setGeometry(56, 63, 61, 15);
        // The bar's height is added outside the form's 339, so it must come through unscaled: the
        // window ends at 434 plus the bar, not at 1.28 times the whole.
        window.resize(476, 339 + window.menuBar()->sizeHint().height());
        ScalingFactors factors;
        AdapteTaille(window, factors, QSize(1024, 768));
        QCOMPARE(surface->size(), QSize(609, 434));
        QCOMPARE(surface->minimumSize(), surface->maximumSize());
        QCOMPARE(window.size(), QSize(609, 434 + window.menuBar()->sizeHint().height()));
        QCOMPARE(label->geometry(), QRect(72, 81, 78, 19));
    }

    void screen_800_by_600_moves_nothing()
    {
        QWidget window;
        window.resize(476, 339);
        auto* label = new QLabel("x", &window);
        label->setGeometry(57, 23, 33, 17);
        // Start values other than 1 show that AdapteTaille overwrites the factors even when
        // nothing moves.
        ScalingFactors factors{2.0f, 3.0f};
        AdapteTaille(window, factors, QSize(800, 600));
        QCOMPARE(window.size(), QSize(476, 339));
        QCOMPARE(label->geometry(), QRect(57, 23, 33, 17));
        QCOMPARE(factors.horizontal, 1.0f);
        QCOMPARE(factors.vertical, 1.0f);
    }

    void minimised_window_left_alone()
    {
        QWidget window;
        window.resize(476, 339);
        window.showMinimized();
        // The window system may minimise asynchronously, so wait for the state before scaling.
        QTRY_VERIFY(window.isMinimized());
        // Here the start values must survive: for a minimised window neither the size nor the
        // factors are touched.
        ScalingFactors factors{1.5f, 1.25f};
        AdapteTaille(window, factors, QSize(1024, 768));
        QCOMPARE(window.size(), QSize(476, 339));
        QCOMPARE(factors.horizontal, 1.5f);
        QCOMPARE(factors.vertical, 1.25f);
    }
};

QTEST_MAIN(AdapteTailleTest)
#include "adaptetaille_test.moc"
