/*
 * Checks the outline drawn behind a control as its shadow. shadowOutline shifts the control's
 * rectangle by an offset in twips, at 15 to the pixel, and keeps its size; OmbreControle puts a
 * ControlShadow at that place in the control's parent. From then on the shadow follows the
 * control's moves and hiding without another call.
 */
#include <QImage>
#include <QLabel>
#include <QTest>

#include "services/window/ombrecontrole.h"

class OmbreControleTest : public QObject {
    Q_OBJECT
private slots:
    void outline_data()
    {
        QTest::addColumn<QRect>("control");
        QTest::addColumn<int>("offsetTwips");
        QTest::addColumn<QRect>("outline");
        QTest::newRow("décalage 60 twips (4 pixels)") << QRect(100, 50, 80, 20) << 60 << QRect(104, 54, 80, 20);
        QTest::newRow("décalage 30 twips (2 pixels)") << QRect(0, 0, 10, 10) << 30 << QRect(2, 2, 10, 10);
        QTest::newRow("sans décalage") << QRect(5, 5, 10, 10) << 0 << QRect(5, 5, 10, 10);
    }

    void outline()
    {
        QFETCH(QRect, control);
        QFETCH(int, offsetTwips);
        QFETCH(QRect, outline);
        QCOMPARE(tess::shadowOutline(control, offsetTwips), outline);
    }

    void drawn_behind_and_follows_the_control()
    {
        QWidget window;
        window.resize(300, 200);
        auto* label = new QLabel("DDR", &window);
        label->setGeometry(100, 50, 80, 20);
        window.show();
        tess::ControlShadow* shadow = tess::OmbreControle(*label, 60, QColor(64, 64, 64));
        QVERIFY(shadow);
        QCOMPARE(shadow->geometry(), QRect(104, 54, 80, 20));
        QVERIFY(shadow->isVisible());

        label->move(10, 10);
        // The label moved and nothing else was called: the shadow has to follow by itself, to 10 +
        // 4 = 14.
        QCOMPARE(shadow->geometry(), QRect(14, 14, 80, 20));
        label->hide();
        QVERIFY(!shadow->isVisible());

        // Drawn again: one shadow, with the new colour.
        tess::ControlShadow* again = tess::OmbreControle(*label, 60, Qt::red);
        QCOMPARE(window.findChildren<tess::ControlShadow*>().size(), qsizetype(1));
        // The colour is read through the new pointer, since the second call may have replaced the
        // first shadow.
        QCOMPARE(again->colour(), QColor(Qt::red));
    }

    void outline_only_not_filled()
    {
        QWidget window;
        window.resize(100, 100);
        auto* label = new QLabel(&window);
        label->setGeometry(10, 10, 30, 30);
        tess::ControlShadow* shadow = tess::OmbreControle(*label, 60, QColor(0, 0, 255));
        QImage image(shadow->size(), QImage::Format_ARGB32);
        // A known colour underneath: a shadow that filled its inside would change the white pixel
        // at (15, 15). The corners (0, 0) and (29, 29) show that the outline lies wholly within
        // the 30 x 30 widget.
        image.fill(Qt::white);
        shadow->render(&image);
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(29, 29)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(15, 15)), QColor(Qt::white));
    }

    void control_without_parent_has_no_shadow()
    {
        // The shadow lives in the control's parent, beside the control; with no parent there is
        // nowhere to put it and the result is null.
        QLabel alone;
        QVERIFY(!tess::OmbreControle(alone, 60, Qt::black));
    }
};

QTEST_MAIN(OmbreControleTest)
#include "ombrecontrole_test.moc"
