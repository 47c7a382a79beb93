/*
 * Checks the relief drawn around a control: first the shape, lines and colours that computeRelief
 * works out in twips, then the ReliefFrame widget that shows them and shifts the control by one
 * pixel while it is pressed. A frame remembers which control it pushed in, so the order of the
 * EffetRelief calls counts: Sunken moves a control and a later Raised brings it back. Positions of
 * widgets are in pixels, those of the geometry in twips, at 15 twips a pixel.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "services/window/effetrelief.h"

using tess::ReliefColours;
using tess::ReliefFrame;
using tess::ReliefState;

// QTest keeps the values of a data table in QVariants, so both enums must be known to Qt's type
// system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(tess::ReliefState)
Q_DECLARE_METATYPE(tess::ReliefColours)

class EffetReliefTest : public QObject {
    Q_OBJECT
private slots:
    void geometry_and_colours_data()
    {
        QTest::addColumn<ReliefState>("state");
        QTest::addColumn<ReliefColours>("colours");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("lines");
        const QColor grey(109, 109, 109);  // stands for the system's greyed text
        // Sunken swaps the two colours of Raised, which turns the light round. The ordinary pair
        // takes its dark side from the grey given to computeRelief; the calendar label uses greys
        // of its own, 150 and 250, whatever is passed in.
        QTest::newRow("relevé, ordinaire") << ReliefState::Raised << ReliefColours::Ordinary << grey << QColor(240, 240, 240);
        QTest::newRow("enfoncé, ordinaire") << ReliefState::Sunken << ReliefColours::Ordinary << QColor(240, 240, 240) << grey;
        QTest::newRow("relevé, étiquette du calendrier") << ReliefState::Raised << ReliefColours::CalendarLabel << QColor(150, 150, 150) << QColor(250, 250, 250);
        QTest::newRow("enfoncé, étiquette du calendrier") << ReliefState::Sunken << ReliefColours::CalendarLabel << QColor(250, 250, 250) << QColor(150, 150, 150);
    }

    void geometry_and_colours()
    {
        QFETCH(ReliefState, state);
        QFETCH(ReliefColours, colours);
        QFETCH(QColor, border);
        QFETCH(QColor, lines);
        // Toolbar button 1 of the main window: 600 x 600 twips at (840, 30).
        const tess::ReliefGeometry g =
            tess::computeRelief(QRect(840, 30, 600, 600), state, colours, QColor(109, 109, 109));
        // Fifty twips are added on each side: 840 - 50 = 790, 30 - 50 = -20, and 600 + 2 * 50 =
        // 700. The negative top is kept, not brought back to 0.
        QCOMPARE(g.shape, QRect(790, -20, 700, 700));
        // The top line spans the whole width, 790 + 700 = 1490. The left line stops at 670, ten
        // twips above the bottom of the shape at -20 + 700 = 680.
        QCOMPARE(g.line1, QLine(790, -20, 1490, -20));
        QCOMPARE(g.line2, QLine(790, -20, 790, 670));
        QCOMPARE(g.border, border);
        QCOMPARE(g.lines, lines);
    }

    void sunken_then_raised_moves_back()
    {
        QWidget window;
        auto* label = new QLabel("Réduire", &window);
        label->setGeometry(352, 15, 50, 15);
        // Declared after the window, the frame is destroyed before it and leaves its list of
        // children; in the other order the window would delete an object that lives on the stack.
        ReliefFrame frame(&window);

        frame.EffetRelief(label, ReliefState::Sunken);
        QCOMPARE(label->pos(), QPoint(353, 16));  // 20 twips, one pixel
        QVERIFY(frame.isPressed());
        // The window is never shown in this test, so isVisible would be false; isVisibleTo asks
        // whether the frame would appear with its window.
        QVERIFY(frame.isVisibleTo(&window));

        frame.EffetRelief(label, ReliefState::Raised);
        QCOMPARE(label->pos(), QPoint(352, 15));
        QVERIFY(!frame.isPressed());
    }

    void two_sunken_calls_shift_once()
    {
        QWidget window;
        auto* label = new QLabel("Perso", &window);
        label->setGeometry(304, 15, 36, 15);
        ReliefFrame frame(&window);
        frame.EffetRelief(label, ReliefState::Sunken);
        // The control is already pressed: a second shift would put it at (306, 17), and the single
        // Raised that follows would no longer bring it back to (304, 15).
        frame.EffetRelief(label, ReliefState::Sunken);
        QCOMPARE(label->pos(), QPoint(305, 16));
        frame.EffetRelief(label, ReliefState::Raised);
        QCOMPARE(label->pos(), QPoint(304, 15));
    }

    void frame_placed_where_the_control_is_at_the_call()
    {
        QWidget window;
        auto* label = new QLabel("Perso", &window);
        label->setGeometry(300, 30, 36, 15);
        ReliefFrame frame(&window);
        frame.EffetRelief(label, ReliefState::Raised);
        // 50 twips around the control; one pixel more for the edges.
        QCOMPARE(frame.geometryShown().shape, QRect(4450, 400, 640, 325));
        // The shape in pixels, rounded to the nearest: 4450 / 15 = 296.7 gives 297 and 400 / 15 =
        // 26.7 gives 27. The size is 640 / 15 = 42.7, so 43, plus 1, and 325 / 15 = 21.7, so 22,
        // plus 1.
        QCOMPARE(frame.geometry(), QRect(297, 27, 44, 23));
    }

    // Pressed on one control, raised on another: the pressed one goes back
    // to its place, the other does not move.
    void raising_another_control_puts_the_pressed_one_back()
    {
        QWidget window;
        auto* perso = new QLabel("Perso", &window);
        perso->setGeometry(304, 15, 36, 15);
        auto* reduire = new QLabel("Réduire", &window);
        reduire->setGeometry(352, 15, 50, 15);
        ReliefFrame frame(&window);
        frame.EffetRelief(perso, ReliefState::Sunken);
        frame.EffetRelief(reduire, ReliefState::Raised);
        QCOMPARE(perso->pos(), QPoint(304, 15));
        QCOMPARE(reduire->pos(), QPoint(352, 15));
    }

    void pressed_control_destroyed_meanwhile()
    {
        QWidget window;
        auto* perso = new QLabel("Perso", &window);
        auto* other = new QLabel("Autre", &window);
        other->setGeometry(10, 10, 20, 20);
        ReliefFrame frame(&window);
        frame.EffetRelief(perso, ReliefState::Sunken);
        // The label goes while the frame still counts it as pressed. The next call would normally
        // put it back in its place, and must notice that there is nothing left to move.
        delete perso;
        frame.EffetRelief(other, ReliefState::Raised);
        QCOMPARE(other->pos(), QPoint(10, 10));
    }

    void mouse_passes_through_the_frame()
    {
        QWidget window;
        ReliefFrame frame(&window);
        // The frame covers the control as well as the margin around it, so without this attribute
        // it would take the clicks meant for the control.
        QVERIFY(frame.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(frame.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(EffetReliefTest)
#include "effetrelief_test.moc"
