// The looks of a LumenButton as data: face, lines, caption and picture for
// each style, state, focus and shape, the layout numbers and the caption
// rule.

#include "lumenkittesthelpers.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/lumenbutton.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Lumenkit;
using namespace LumenkitTest;

namespace {

// Checks what the button would draw as plain data, without comparing pixels. A helper places a
// button on a shown host, a row's Path then walks it through the states, and the resulting look is
// compared with one line of text. The Path matters because the look depends on how a state was
// reached: rest after layout and rest after hover can differ. Other tests take the numbers of the
// layout pass, the shift of the picture and the caption rule one at a time.
enum class Path { AfterLayout, Hot, Pressed, BackToRest };

} // namespace

// Needed so that Path can be a column of the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(Path)

class LooksTest : public QObject
{
    Q_OBJECT

private:
    // Owns the button under test; placing another one replaces the host and deletes the earlier
    // button with it.
    std::unique_ptr<QWidget> m_host;

    // Style goes first because it brings its own defaults, such as the border and the Focus
    // property. Geometry and show come last, so that the layout pass works with the final style
    // and shape.
    LumenButton* placeButton(int style, int shape, bool focusFeedback, QSize size = {65, 22})
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
        auto* b = new LumenButton(m_host.get());
        b->setStyle(style);
        if (focusFeedback)
            b->setFocus(true);
        // Focus is only ever switched on here, never off: a row with focusFeedback false keeps the
        // default of its style, which is true for Etiquette.
        b->setShape(shape);
        b->setGeometry(QRect(QPoint(10, 10), size));
        m_host->show();
        return b;
    }

    static void giveFocus(LumenButton* b)
    {
        // The event is sent directly, so the focus look can be tested without an active window.
        // Whether it shows is up to the button's Focus property.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &in);
    }

private slots:
    void looks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("expected");

        // In the expected strings, C and 1 to 3 are the inner lines, F is the fill of the face,
        // and a dash marks a part that isn't shown. #FAF5F0 is the cream 250, 245, 240.
        const QString pic = QStringLiteral("image");
        const QString cap = QStringLiteral("texte");
        const auto R = Path::AfterLayout;
        const auto H = Path::Hot;
        const auto P = Path::Pressed;
        const auto N = Path::BackToRest;
        const int rr = ShapeRoundedRectangle;

        // Image (toolbar look, BorderStyle 0)
        QTest::newRow("Image placé") << 0 << rr << false << R << pic << "O- Fnone C- 1- 2- 3-";
        QTest::newRow("Image survolé")
            << 0 << rr << false << H << pic << "O#808080 F#FAF5F0 C#DCDCDC 1- 2- 3-";
        QTest::newRow("Image enfoncé")
            << 0 << rr << false << P << pic << "O#808080 F#E1DCD7 C#E6E6E6 1- 2#D7D2CD 3-";
        QTest::newRow("Image revenu au repos")
            << 0 << rr << false << N << pic << "O- Fnone C- 1- 2- 3-";
        // A round outline leaves no room for straight inner lines, so the oval rows differ from
        // the rectangular ones by having all four hidden.
        QTest::newRow("Image ovale survolé")
            << 0 << int(ShapeOval) << false << H << pic << "O#808080 F#FAF5F0 C- 1- 2- 3-";
        QTest::newRow("Image ovale enfoncé")
            << 0 << int(ShapeOval) << false << P << pic << "O#808080 F#E1DCD7 C- 1- 2- 3-";
        QTest::newRow("Image Focus vrai, focus reçu")
            << 0 << rr << true << R << pic << "O#808080 F#FAF5F0 C#DCDCDC 1- 2- 3-";
        QTest::newRow("Image Focus vrai, repos avec focus")
            << 0 << rr << true << N << pic
            << "O#808080 F#FAF5F0 C#DCDCDC 1#FFFFFF 2#FFFFFF 3#FFFFFF";
        QTest::newRow("Image carré arrondi, focus reçu")
            << 0 << int(ShapeRoundedSquare) << true << R << pic
            << "O#808080 F#FAF5F0 C#DCDCDC 1- 2- 3-";
        QTest::newRow("Image carré, focus reçu")
            << 0 << int(ShapeSquare) << true << R << pic << "O#808080 F#FAF5F0 C#DCDCDC 1- 2- 3-";
        QTest::newRow("Image cercle, focus reçu")
            << 0 << int(ShapeCircle) << true << R << pic << "O#808080 F#FAF5F0 C- 1- 2- 3-";

        // Etiquette (BorderStyle 1, Focus true)
        QTest::newRow("Etiquette placée")
            << 1 << rr << false << R << cap << "O#005AAA F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";
        QTest::newRow("Etiquette survolée")
            << 1 << rr << false << H << cap << "O#005AAA F#FAF5F0 C#FFA000 1#FFC864 2#FFE696 3#FFC864";
        QTest::newRow("Etiquette enfoncée")
            << 1 << rr << false << P << cap << "O#005AAA F#E1DCD7 C#E6E6E6 1- 2#D7D2CD 3-";
        QTest::newRow("Etiquette revenue au repos")
            << 1 << rr << false << N << cap << "O#005AAA F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";
        QTest::newRow("Etiquette rectangle survolée")
            << 1 << int(ShapeRectangle) << false << H << cap
            << "O#005AAA F#FAF5F0 C#FFA000 1#FFC864 2#FFE696 3#FFC864";
        QTest::newRow("Etiquette focus reçu")
            << 1 << rr << true << R << cap << "O#005AAA F#FAF5F0 C#50A0F5 1#96D2FF 2#BEF0FF 3#96D2FF";
        // Hover wins over focus: the orange lines replace the blue ones, and the next row brings
        // the blue ones back when the hover ends.
        QTest::newRow("Etiquette focus, survolée")
            << 1 << rr << true << H << cap << "O#005AAA F#FAF5F0 C#FFA000 1#FFC864 2#FFE696 3#FFC864";
        QTest::newRow("Etiquette focus, revenue au repos")
            << 1 << rr << true << N << cap << "O#005AAA F#FAF5F0 C#50A0F5 1#96D2FF 2#BEF0FF 3#96D2FF";
        QTest::newRow("Etiquette focus, enfoncée")
            << 1 << rr << true << P << cap << "O#005AAA F#E1DCD7 C#E6E6E6 1- 2#D7D2CD 3-";
        QTest::newRow("Etiquette ovale placée")
            << 1 << int(ShapeOval) << false << R << cap << "O#005AAA F#FAF5F0 C- 1- 2- 3-";
        QTest::newRow("Etiquette ovale survolée")
            << 1 << int(ShapeOval) << false << H << cap << "O#005AAA F#FAF5F0 C- 1- 2- 3-";
        QTest::newRow("Etiquette ovale enfoncée")
            << 1 << int(ShapeOval) << false << P << cap << "O#005AAA F#E1DCD7 C- 1- 2- 3-";
        QTest::newRow("Etiquette ovale revenue au repos")
            << 1 << int(ShapeOval) << false << N << cap << "O#005AAA F#FAF5F0 C- 1- 2- 3-";
        QTest::newRow("Etiquette ovale focus reçu")
            << 1 << int(ShapeOval) << true << R << cap << "O#005AAA F#FAF5F0 C- 1- 2- 3-";
        QTest::newRow("Etiquette carrée enfoncée")
            << 1 << int(ShapeSquare) << false << P << cap << "O#005AAA F#E1DCD7 C- 1- 2#D7D2CD 3-";

        // BleuEtiquette (BorderStyle 1, no focus feedback)
        QTest::newRow("BleuEtiquette placée")
            << 3 << rr << false << R << cap << "O#000000 F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";
        QTest::newRow("BleuEtiquette survolée")
            << 3 << rr << false << H << cap << "O#0000C0 F#B6BDD2 C- 1- 2- 3-";
        QTest::newRow("BleuEtiquette enfoncée")
            << 3 << rr << false << P << cap << "O#0000C0 F#8592B5 C- 1- 2- 3-";
        QTest::newRow("BleuEtiquette revenue au repos")
            << 3 << rr << false << N << cap << "O#000000 F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";
        // This row receives focus like the others but expects the same string as the unfocused
        // rest row, since this style has no focus look.
        QTest::newRow("BleuEtiquette focus, repos")
            << 3 << rr << true << N << cap << "O#000000 F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";

        // BleuImage (BorderStyle 0)
        QTest::newRow("BleuImage placé") << 2 << rr << false << R << pic << "O- Fnone C- 1- 2- 3-";
        QTest::newRow("BleuImage survolé")
            << 2 << rr << false << H << pic << "O#0000C0 F#B6BDD2 C- 1- 2- 3-";
        QTest::newRow("BleuImage enfoncé")
            << 2 << rr << false << P << pic << "O#0000C0 F#8592B5 C- 1- 2- 3-";
        QTest::newRow("BleuImage revenu au repos")
            << 2 << rr << false << N << pic << "O- Fnone C- 1- 2- 3-";
    }

    void looks()
    {
        QFETCH(int, style);
        QFETCH(int, shape);
        QFETCH(bool, focused);
        QFETCH(Path, path);
        QFETCH(QString, shows);
        QFETCH(QString, expected);

        LumenButton* b = placeButton(style, shape, focused);
        // Focus comes after the layout and before the state changes, so the hot and pressed rows
        // show what those states do to a look that already has focus lines.
        if (focused)
            giveFocus(b);
        switch (path) {
        case Path::AfterLayout: break;
        case Path::Hot: b->Boutons_SetState(BoutonSelectionne); break;
        case Path::Pressed:
            // The pressed look is reached through the hot one, the order in which a real pointer
            // would cause them.
            b->Boutons_SetState(BoutonSelectionne);
            b->Boutons_SetState(BoutonEnfonce);
            break;
        case Path::BackToRest:
            b->Boutons_SetState(BoutonSelectionne);
            b->Boutons_SetState(BoutonNormal);
            break;
        }
        QCOMPARE(describe(b->look()), expected);
        // A style shows either its picture or its caption, so both flags are checked against the
        // one column.
        QCOMPARE(b->look().picture.visible, shows == QLatin1String("image"));
        QCOMPARE(b->look().caption.visible, shows == QLatin1String("texte"));
    }

    void focusLostRestoresRestLook_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Etiquette") << 1 << "O#005AAA F#FAF5F0 C#DCDCDC 1- 2#FFFFFF 3-";
        QTest::newRow("Image, Focus vrai") << 0 << "O- Fnone C- 1- 2- 3-";
    }

    void focusLostRestoresRestLook()
    {
        QFETCH(int, style);
        QFETCH(QString, expected);
        LumenButton* b = placeButton(style, ShapeRoundedRectangle, true);
        giveFocus(b);
        QVERIFY(b->hasFocusFeedback());
        // Focus leaves for another widget here, so the feedback must go, unlike when the whole
        // window loses focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(b, &out);
        QVERIFY(!b->hasFocusFeedback());
        QCOMPARE(describe(b->look()), expected);
    }

    void focusWithoutFocusPropertyChangesNothing()
    {
        LumenButton* b = placeButton(Image, ShapeRoundedRectangle, false);
        // The look is recorded after the layout, so the comparison at the end covers the lines,
        // the outline and the fill together.
        const QString before = describe(b->look());
        giveFocus(b);
        QVERIFY(!b->hasFocusFeedback());
        QCOMPARE(describe(b->look()), before);
    }

    // A round face read from a bag has no inner line, before any layout pass
    // and also when the control was already laid out with straight edges.
    void roundFaceFromBagShowsNoLines_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("laidOutBefore");
        QTest::newRow("Etiquette ovale, créée") << 1 << int(ShapeOval) << false;
        QTest::newRow("Etiquette cercle, relue") << 1 << int(ShapeCircle) << true;
        QTest::newRow("BleuEtiquette cercle, créée") << 3 << int(ShapeCircle) << false;
        QTest::newRow("BleuEtiquette ovale, relue") << 3 << int(ShapeOval) << true;
    }

    void roundFaceFromBagShowsNoLines()
    {
        QFETCH(int, style);
        QFETCH(int, shape);
        QFETCH(bool, laidOutBefore);
        const PropertyBag bag{{QStringLiteral("Style"), style}, {QStringLiteral("Shape"), shape}};
        LumenButton* b = nullptr;
        if (laidOutBefore) {
            b = placeButton(style, ShapeRoundedRectangle, false);
            // Makes sure that there is a visible line to remove; without it the row would pass
            // even if reading the bag hid nothing.
            QVERIFY(b->look().line2.visible);
        } else {
            // The host is never shown and the button gets no size, so the lines must be hidden by
            // reading the properties and not by a layout pass.
            m_host = std::make_unique<QWidget>();
            b = new LumenButton(m_host.get());
        }
        b->ReadProperties(bag);
        // Only the end of the text is compared, because the outline and the fill differ between
        // the two styles.
        QVERIFY(describe(b->look()).endsWith(QLatin1String("C- 1- 2- 3-")));
    }

    void layoutOf65x22Button()
    {
        LumenButton* b = placeButton(Etiquette, ShapeRoundedRectangle, false);
        const ButtonLook& look = b->look();
        // The inset of the lines from the corners, here the face height 20 divided by 11, about
        // 1.818.
        const float k = 20.0f / 11.0f;
        // The face is 2 px smaller than the control each way: 65 - 2 = 63 and 22 - 2 = 20.
        QCOMPARE(look.face.width, 63.0f);
        QCOMPARE(look.face.height, 20.0f);
        QCOMPARE(look.face.left, 4.0f / 3.0f);
        QCOMPARE(look.face.top, 4.0f / 3.0f);
        // LineC from x ~3.82 to ~61.18 at y = 19
        QCOMPARE(look.lineC.x1, k + 2.0f);
        // 63 - 1.818 gives 61.182 on the right, and 1.818 + 2 gives 3.818 on the left. The rounded
        // literals below pin the same values as plain numbers.
        QCOMPARE(look.lineC.x2, 63.0f - k);
        QVERIFY(qAbs(look.lineC.x1 - 3.818f) < 0.001f);
        QVERIFY(qAbs(look.lineC.x2 - 61.182f) < 0.001f);
        QCOMPARE(look.lineC.y1, 19.0f);
        QCOMPARE(look.lineC.y2, 19.0f);
        // Line2 over the same span at y = T + 2 ~ 3.33
        QCOMPARE(look.line2.x1, look.lineC.x1);
        QCOMPARE(look.line2.x2, look.lineC.x2);
        QCOMPARE(look.line2.y1, 4.0f / 3.0f + 2.0f);
        // Line1 and Line3 from y ~4.15 to ~18.18
        QCOMPARE(look.line1.x1, 3.467f);
        QCOMPARE(look.line3.x1, 62.0f);
        for (const LineLook* side : {&look.line1, &look.line3}) {
            // 4.152 is the top 1.333 plus 1 plus the inset 1.818, and 18.182 is the height 20 less
            // the inset. The tolerance is there because the literals are rounded to three places.
            QVERIFY(qAbs(side->y1 - 4.152f) < 0.001f);
            QVERIFY(qAbs(side->y2 - 18.182f) < 0.001f);
        }
        // Caption centred on the face's height; picture 6 px inside.
        const float h = float(b->captionRect().height());
        QCOMPARE(look.caption.left, 1.0f);
        QCOMPARE(look.caption.width, 63.0f);
        QCOMPARE(look.caption.top, 10.0f - h / 2.0f + 1.0f);
        QCOMPARE(look.picture.left, 6.0f);
        QCOMPARE(look.picture.top, 6.0f);
        // The stretched picture is 10 px smaller than the face in each direction: 63 - 10 = 53 and
        // 20 - 10 = 10.
        QCOMPARE(look.picture.width, 53.0f);
        QCOMPARE(look.picture.height, 10.0f);
        QCOMPARE(b->imageRestLeft(), 6.0f);
    }

    void unstretchedPictureIsCentred()
    {
        m_host = std::make_unique<QWidget>();
        auto* b = new LumenButton(m_host.get());
        // Larger than the face in width but not in height, so one test covers a negative offset
        // and a positive one.
        QPixmap big(80, 30);
        big.fill(Qt::red);
        b->setPicture(big);
        b->setStretch(false);
        b->setGeometry(0, 0, 42, 42); // face 40 x 40
        m_host->show();
        QCOMPARE(b->look().picture.width, 80.0f);
        QCOMPARE(b->look().picture.height, 30.0f);
        // Half the face less half the picture: 20 - 40 = -20. The height gives 20 - 15 = 5.
        // Without stretching, the picture keeps its own size and isn't reduced to fit.
        QCOMPARE(b->look().picture.left, 20.0f - 40.0f); // past the face by 20 px each side
        QCOMPARE(b->look().picture.top, 20.0f - 15.0f);
        // The rest position follows the centred layout, not the fixed 6 px of a stretched picture.
        QCOMPARE(b->imageRestLeft(), -20.0f);
    }

    void layoutRaisesResizeAndKeepsState()
    {
        LumenButton* b = placeButton(Etiquette, ShapeRoundedRectangle, false);
        b->Boutons_SetState(BoutonSelectionne);
        // Created after the button is placed, so the layouts of the setup aren't counted and the
        // one resize gives exactly one signal.
        QSignalSpy resized(b, &LumenButton::Resize);
        b->resize(80, 30);
        QCOMPARE(resized.count(), 1);
        // The layout pass must not reset the state, although it puts some of the colours back to
        // their rest values, as checked below.
        QCOMPARE(b->State(), int(BoutonSelectionne));
        // Steps of the layout pass: bottom and top lines back to their rest
        // colours and the face to FillColor; the side lines keep theirs.
        QCOMPARE(b->look().lineC.color, LookColor::LightGrey);
        QCOMPARE(b->look().line2.color, LookColor::White);
        QCOMPARE(b->look().face.fillColor, LookColor::Cream);
        QCOMPARE(b->look().line1.color, LookColor::HotSide);
        QVERIFY(b->look().line1.visible);
    }

    void setStateTwiceAppliesLookOnce()
    {
        // BleuEtiquette is used because its hot look changes FillColor and because a fill written
        // from outside is kept in this style, so a second application of the look would be
        // visible.
        LumenButton* b = placeButton(BleuEtiquette, ShapeRoundedRectangle, false);
        b->Boutons_SetState(BoutonSelectionne);
        QCOMPARE(b->FillColor(), LookColor::BlueHot);
        // Disturb the fill the hot look sets: the same state again must not
        // apply the look a second time.
        b->setFillColor(rgb(1, 2, 3));
        b->Boutons_SetState(BoutonSelectionne);
        QCOMPARE(b->FillColor(), rgb(1, 2, 3));

        const QString hot = describe(b->look());
        // A number that matches no known look is still stored as the state, but the drawing stays
        // as it was.
        b->Boutons_SetState(7);
        QCOMPARE(b->State(), 7);
        QCOMPARE(describe(b->look()), hot);
        // Leaving the unknown state applies the look again.
        b->Boutons_SetState(BoutonSelectionne);
        QCOMPARE(b->FillColor(), LookColor::BlueHot);
    }

    void pictureShiftsWhilePressed()
    {
        LumenButton* b = placeButton(Image, ShapeRoundedRectangle, false, {40, 40});
        b->Boutons_SetState(BoutonSelectionne);
        b->Boutons_SetState(BoutonEnfonce);
        // Pressing moves the picture 1.5 px to the right and 1.5 px up from its rest place: 6 +
        // 1.5 = 7.5 and 6 - 1.5 = 4.5.
        QCOMPARE(b->look().picture.left, 7.5f);
        QCOMPARE(b->look().picture.top, 4.5f);
        b->Boutons_SetState(BoutonSelectionne);
        // The hot look puts the picture back on its rest place. If shifts were only added up,
        // repeated presses would make it drift.
        QCOMPARE(b->look().picture.left, 6.0f);
        QCOMPARE(b->look().picture.top, 6.0f);
        // Pressed from rest, straight back to rest: home again.
        b->Boutons_SetState(BoutonEnfonce);
        // The way back must not rely on passing through the hot state: normal straight after
        // pressed has to undo the shift as well.
        b->Boutons_SetState(BoutonNormal);
        QCOMPARE(b->look().picture.left, 6.0f);
        QCOMPARE(b->look().picture.top, 6.0f);
    }

    void pictureShiftsInLabelStylesToo()
    {
        LumenButton* b = placeButton(Etiquette, ShapeRoundedRectangle, false);
        b->Boutons_SetState(BoutonEnfonce);
        // The shift applies even though this style hides the picture, and also when the press
        // comes straight from rest.
        QCOMPARE(b->look().picture.left, 7.5f);
        QVERIFY(!b->look().picture.visible);
    }

    void captionRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("sans étoile") << "Fermer" << "Fermer";
        // Only the star is replaced; the space after it stays and begins the second line.
        QTest::newRow("une étoile") << "Calculer* IMC" << "Calculer\n IMC";
        // The first star becomes the line break, and the second one ends the caption: "bis" and
        // the star itself are dropped.
        QTest::newRow("deux étoiles: la suite tombe") << "Quitter et*enregistrer*bis"
                                                      << "Quitter et\nenregistrer";
        QTest::newRow("étoile seule") << "*" << "\n";
        QTest::newRow("étoile finale") << "Quitter*" << "Quitter\n";
        QTest::newRow("étoile initiale") << "*bas" << "\nbas";
        QTest::newRow("déjà sur deux lignes") << "Quitter et\nenregistrer"
                                              << "Quitter et\nenregistrer";
        QTest::newRow("esperluette gardée") << "&Nouvelle mesure ?" << "&Nouvelle mesure ?";
        QTest::newRow("vide") << "" << "";
    }

    void captionRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(applyCaptionRule(typed), result);
        // Applying the rule to its own result must change nothing, so a caption that was saved and
        // read back stays the same.
        QCOMPARE(applyCaptionRule(result), result);

        // The same text goes through the setter too, which shows that the control stores the
        // converted caption. The button needs no host for this.
        LumenButton b;
        b.setCaption(typed);
        QCOMPARE(b.Caption(), result);
    }

    void twoLineCaptionIsTallerAndCentred()
    {
        LumenButton* b = placeButton(Etiquette, ShapeRoundedRectangle, false, {65, 40});
        // Measured with the caption the button starts with, before the two-line text is set, to
        // have a value to compare with.
        const float oneLineTop = b->look().caption.top;
        const qreal oneLine = b->captionRect().height();
        b->setCaption(QStringLiteral("Calculer* IMC"));
        QVERIFY(b->captionRect().height() > oneLine);
        // The caption is placed by the layout pass only.
        QCOMPARE(b->look().caption.top, oneLineTop);
        // One more pixel of width is enough to cause a layout pass. The height stays 40, so the
        // caption can only move because its text became taller.
        b->resize(66, 40);
        // The caption is centred on the face, 38 px high, so its top is 19 - h / 2 + 1. A text
        // height of 16 would give 12, and 32 would give 4: the taller the text, the higher it
        // starts.
        QVERIFY(b->look().caption.top < oneLineTop);
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
