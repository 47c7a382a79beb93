// A LumenButton rendered offscreen: the pixels follow the look it keeps,
// for each style and state, and a few pixels are checked by hand.

#include "lumenkittesthelpers.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/buttonpainter.h"
#include "lumenkit/lumenbutton.h"

#include <QPixmapCache>
#include <QTest>

#include <functional>
#include <memory>

using namespace Lumenkit;
using namespace LumenkitTest;

namespace {

const ColorRef kBack = rgb(128, 0, 0);

QRgb rgbOf(ColorRef c)
{
    return toQColor(c).rgb();
}

QString name(QRgb c)
{
    return QColor(c).name().toUpper();
}

} // namespace

class RenderingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_host;

    LumenButton* place(int style, QSize size, int state, bool focused)
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
        auto* b = new LumenButton(m_host.get());
        b->setStyle(style);
        b->setBackColor(kBack);
        b->setCaption(QStringLiteral("OK"));
        QPixmap picture(8, 8);
        picture.fill(QColor(0, 160, 0));
        b->setPicture(picture);
        if (focused)
            b->setFocus(true);
        b->setGeometry(QRect(QPoint(10, 10), size));
        m_host->show();
        if (focused) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(b, &in);
        }
        if (state != BoutonNormal) {
            b->Boutons_SetState(BoutonSelectionne);
            b->Boutons_SetState(state);
        }
        return b;
    }

    static QImage render(LumenButton* b)
    {
        return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The button drawn anew: nothing kept from an earlier paint.
    static QImage drawnAnew(LumenButton* b)
    {
        QPixmapCache::clear();
        return render(b);
    }

private slots:
    void paintingFollowsTheLook_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        for (int style = 0; style <= 3; ++style) {
            for (int state : {0, 1, 2}) {
                for (bool focused : {false, true}) {
                    QTest::addRow("style %d état %d%s", style, state, focused ? " focus" : "")
                        << style << state << focused;
                }
            }
        }
    }

    // Every line, the face's fill and its outline show in the colour the
    // look holds, or do not show when the look hides them.
    void paintingFollowsTheLook()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(bool, focused);
        LumenButton* b = place(style, {65, 22}, state, focused);
        const ButtonLook& look = b->look();
        const QImage image = render(b);

        for (const LineLook* l : {&look.lineC, &look.line1, &look.line2, &look.line3}) {
            const QPoint mid = linePixels(*l).center();
            if (l->visible)
                QCOMPARE(name(image.pixel(mid)), name(rgbOf(l->color)));
            else
                QVERIFY2(image.pixel(mid) != rgbOf(l->color) || l->color == look.face.fillColor,
                         qPrintable(name(image.pixel(mid))));
        }
        // A point of the face clear of the lines, the caption and the
        // picture (rows 6 to 15, or 4 to 14 when pressed).
        const QRgb face = image.pixel(10, 17);
        QCOMPARE(name(face), name(look.face.filled ? rgbOf(look.face.fillColor) : rgbOf(kBack)));
        // The outline along the left edge.
        const QRgb edge = image.pixel(faceFigureRect(look.face).left(), 11);
        if (look.face.outline)
            QCOMPARE(name(edge), name(rgbOf(look.face.outlineColor)));
        else
            QVERIFY(edge != rgbOf(look.face.outlineColor));
        // Around the face: the control's own background.
        QCOMPARE(name(image.pixel(0, 0)), name(rgbOf(kBack)));
    }

    // A window that opens again blits the pictures its buttons left in the
    // cache: they must be the very pixels of a drawing, and a change of
    // anything that shows must draw anew, never blit the old picture.
    void keptPictureIsTheDrawing_data()
    {
        using Change = std::function<void(LumenButton*)>;
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing") << Change([](LumenButton*) {});
        QTest::newRow("caption") << Change([](LumenButton* b) { b->setCaption(QStringLiteral("Fermer")); });
        QTest::newRow("back colour") << Change([](LumenButton* b) { b->setBackColor(rgb(0, 128, 128)); });
        QTest::newRow("font") << Change([](LumenButton* b) {
            QFont f = b->font();
            f.setBold(!f.bold());
            b->setFont(f);
        });
        QTest::newRow("pressed") << Change([](LumenButton* b) { b->Boutons_SetState(BoutonEnfonce); });
        QTest::newRow("size") << Change([](LumenButton* b) { b->resize(80, 30); });
        QTest::newRow("picture") << Change([](LumenButton* b) {
            QPixmap picture(8, 8);
            picture.fill(QColor(0, 0, 200));
            b->setPicture(picture);
        });
        QTest::newRow("disabled") << Change([](LumenButton* b) { b->setEnabled(false); });
    }

    void keptPictureIsTheDrawing()
    {
        using Change = std::function<void(LumenButton*)>;
        QFETCH(Change, change);
        QPixmapCache::clear();
        for (int style : {int(Etiquette), int(Image)}) {
            LumenButton* b = place(style, {65, 22}, BoutonNormal, false);
            const QImage before = drawnAnew(b);
            QCOMPARE(render(b), before);  // blitted from the cache
            change(b);
            const QImage after = render(b);
            QCOMPARE(after, drawnAnew(b));
        }
    }

    void pixelsOfEachLabelState_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("outline");  // pixel (1, 11)
        QTest::addColumn<QString>("face");     // pixel (8, 11)
        QTest::addColumn<QString>("left");     // pixel (2, 11): Line1
        QTest::addColumn<QString>("top");      // pixel (30, 2): Line2
        QTest::addColumn<QString>("bottom");   // pixel (30, 18): LineC
        QTest::newRow("Etiquette repos") << 1 << 0 << false << "#005AAA" << "#FAF5F0" << "#FAF5F0"
                                         << "#FFFFFF" << "#DCDCDC";
        QTest::newRow("Etiquette survol") << 1 << 2 << false << "#005AAA" << "#FAF5F0"
                                          << "#FFC864" << "#FFE696" << "#FFA000";
        QTest::newRow("Etiquette enfoncée") << 1 << 1 << false << "#005AAA" << "#E1DCD7"
                                            << "#E1DCD7" << "#D7D2CD" << "#E6E6E6";
        QTest::newRow("Etiquette focus") << 1 << 0 << true << "#005AAA" << "#FAF5F0" << "#96D2FF"
                                         << "#BEF0FF" << "#50A0F5";
        QTest::newRow("BleuEtiquette repos") << 3 << 0 << false << "#000000" << "#FAF5F0"
                                             << "#FAF5F0" << "#FFFFFF" << "#DCDCDC";
        QTest::newRow("BleuEtiquette survol") << 3 << 2 << false << "#0000C0" << "#B6BDD2"
                                              << "#B6BDD2" << "#B6BDD2" << "#B6BDD2";
        QTest::newRow("BleuEtiquette enfoncée") << 3 << 1 << false << "#0000C0" << "#8592B5"
                                                << "#8592B5" << "#8592B5" << "#8592B5";
    }

    void pixelsOfEachLabelState()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(QString, outline);
        QFETCH(QString, face);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        const QImage image = render(place(style, {65, 22}, state, focused));
        QCOMPARE(name(image.pixel(1, 11)), outline);
        QCOMPARE(name(image.pixel(8, 11)), face);
        QCOMPARE(name(image.pixel(2, 11)), left);
        QCOMPARE(name(image.pixel(30, 2)), top);
        QCOMPARE(name(image.pixel(30, 18)), bottom);
        QCOMPARE(name(image.pixel(64, 21)), QStringLiteral("#800000"));
    }

    void disabledOutlineIsTan()
    {
        LumenButton* b = place(Etiquette, {65, 22}, BoutonNormal, false);
        b->setEnabled(false);
        QCOMPARE(name(render(b).pixel(1, 11)), QStringLiteral("#D2A06E"));
    }

    void toolbarPictureShiftsWhenPressed()
    {
        // 40 x 40: the stretched picture covers (6, 6) to (34, 34) at rest.
        LumenButton* b = place(Image, {40, 40}, BoutonNormal, false);
        QImage image = render(b);
        QCOMPARE(name(image.pixel(6, 20)), QStringLiteral("#00A000"));
        QCOMPARE(name(image.pixel(1, 20)), QStringLiteral("#800000")); // no face at rest

        b->Boutons_SetState(BoutonSelectionne);
        image = render(b);
        QCOMPARE(name(image.pixel(1, 20)), QStringLiteral("#808080")); // grey outline
        QCOMPARE(name(image.pixel(3, 20)), QStringLiteral("#FAF5F0"));

        b->Boutons_SetState(BoutonEnfonce);
        image = render(b);
        // Moved 1.5 px right: column 6 is now the darker face.
        QCOMPARE(name(image.pixel(6, 20)), QStringLiteral("#E1DCD7"));
        QCOMPARE(name(image.pixel(8, 20)), QStringLiteral("#00A000"));
    }
};

QTEST_MAIN(RenderingTest)
#include "rendering_test.moc"
