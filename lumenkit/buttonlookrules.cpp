/*
 * Decides which parts of a button are shown, where and in which colours, by writing into the
 * ButtonLook it is handed. layOutLook sets the geometry and the starting colours for a style; the
 * functions for state, focus, shape and border then change some of the fields and leave the others
 * as an earlier call set them. The order of calls therefore shows in the result. The face's shape
 * has to be set beforehand, because the visibility of the inner lines depends on it, and the
 * public functions that can show a line end by hiding them on a round face.
 */
#include "lumenkit/buttonlookrules.h"

#include "lumenkit/lumenbutton.h"

#include <QStringList>

namespace Lumenkit {

namespace {

void setAllLines(ButtonLook& look, bool visible)
{
    look.lineC.visible = visible;
    look.line1.visible = visible;
    look.line2.visible = visible;
    look.line3.visible = visible;
}

bool isLabelStyleOneOrThree(int style)
{
    return style == Etiquette || style == BleuEtiquette;
}

void applyHotLook(ButtonLook& look, int style)
{
    using namespace LookColor;
    switch (style) {
    case Image:
        look.face.outline = true;
        look.face.filled = true;
        look.face.fillColor = Cream;
        // All lines go off first and lineC is then decided alone; in the other order lineC would
        // be lost.
        setAllLines(look, false);
        look.lineC.visible = shapeTest(look);
        break;
    case Etiquette:
        look.face.fillColor = Cream;
        look.line1.color = HotSide;
        look.line3.color = HotSide;
        look.line2.color = HotTop;
        look.lineC.color = HotBottom;
        setAllLines(look, shapeTest(look));
        break;
    case BleuImage:
        look.face.outline = true;
        look.face.outlineColor = DarkBlue;
        look.face.filled = true;
        look.face.fillColor = BlueHot;
        break;
    case BleuEtiquette:
        look.face.outline = true;
        look.face.outlineColor = DarkBlue;
        look.face.fillColor = BlueHot;
        setAllLines(look, false);
        break;
    default:
        break;
    }
}

// Changes the fill colour but not face.filled. For Image, which is unfilled at rest, PressedCream
// therefore shows only if a hot or focused look has filled the face before.
void applyPressedLook(ButtonLook& look, int style)
{
    using namespace LookColor;
    switch (style) {
    case Image:
    case Etiquette:
        look.face.fillColor = PressedCream;
        look.line1.visible = false;
        look.line2.visible = true;
        look.line2.color = PressedTop;
        look.line3.visible = false;
        look.lineC.color = PressedBottom;
        look.lineC.visible = shapeTest(look);
        break;
    case BleuImage:
    case BleuEtiquette:
        look.face.outlineColor = DarkBlue;
        look.face.fillColor = BluePressed;
        setAllLines(look, false);
        break;
    default:
        break;
    }
}

void applyRestLook(ButtonLook& look, const StateInput& in)
{
    using namespace LookColor;
    // The border is applied first and the style second, so the style has the last word on what
    // both set. A focused Image, for example, gets its outline even when the border is None.
    if (in.borderStyle == None) {
        look.face.outline = false;
        setAllLines(look, false);
    } else if (in.borderStyle == FixedSingle) {
        look.face.outline = true;
        if (shapeTest(look))
            setAllLines(look, true);
    }

    switch (in.style) {
    case Image:
        if (in.hasFocus) {
            look.face.outline = true;
            look.face.filled = true;
            look.face.fillColor = Cream;
            look.lineC.color = LightGrey;
            look.line2.color = White;
            setAllLines(look, shapeTest(look));
        } else {
            look.face.filled = false;
            look.lineC.visible = false;
        }
        break;
    case Etiquette:
        look.face.filled = true;
        look.face.fillColor = in.fillColor;
        if (in.hasFocus) {
            look.line1.color = FocusSide;
            look.line3.color = FocusSide;
            look.line2.color = FocusTop;
            look.lineC.color = FocusBottom;
            setAllLines(look, shapeTest(look));
        } else {
            // lineC.visible is not set here and keeps what the border step chose. On a rounded
            // rectangle with FixedSingle that step shows four lines; this one hides line1 and
            // line3, which leaves the top and bottom lines. With None only the top line remains.
            look.line1.color = HotSide;
            look.line3.color = HotSide;
            look.line1.visible = false;
            look.line3.visible = false;
            look.line2.color = White;
            look.line2.visible = true;
            look.lineC.color = LightGrey;
        }
        break;
    case BleuImage:
        look.face.outlineColor = Black;
        look.face.filled = false;
        setAllLines(look, false);
        break;
    case BleuEtiquette:
        look.face.filled = true;
        look.face.fillColor = in.fillColor;
        look.face.outlineColor = Black;
        look.line1.visible = false;
        look.line2.visible = true;
        look.line3.visible = false;
        break;
    default:
        break;
    }
}

} // namespace

// The first star becomes a line break, and text after a second star is dropped: "Save*as*copy"
// gives "Save" and "as" on two lines. Since a star is present, split returns at least two parts
// and at(1) exists.
QString applyCaptionRule(const QString& caption)
{
    if (!caption.contains(QLatin1Char('*')))
        return caption;
    const QStringList parts = caption.split(QLatin1Char('*'));
    return parts.at(0) + QLatin1Char('\n') + parts.at(1);
}

// The inner lines follow the straight edges of the face; an oval or a
// circle has none, so no line is ever shown on them, whatever a look says.
void hideLinesOffRoundFace(ButtonLook& look)
{
    if (look.face.shape == ShapeOval || look.face.shape == ShapeCircle)
        setAllLines(look, false);
}

// True for the two rectangles only. The square shapes fail this test, yet hideLinesOffRoundFace
// does not strip them, so a line shown on them without this test stays.
bool shapeTest(const ButtonLook& look)
{
    return look.face.shape == ShapeRoundedRectangle || look.face.shape == ShapeRectangle;
}

void layOutLook(ButtonLook& look, const LayoutInput& in)
{
    using namespace LookColor;
    const bool outline = in.borderStyle != None;
    switch (in.style) {
    case Image:
    case BleuImage:
        look.picture.visible = true;
        look.caption.visible = false;
        look.face.outline = outline;
        look.face.filled = false;
        look.face.outlineColor = in.style == Image ? Grey : Black;
        setAllLines(look, false);
        break;
    case Etiquette:
    case BleuEtiquette:
        look.picture.visible = false;
        look.caption.visible = true;
        look.face.outline = outline;
        look.face.filled = true;
        look.face.outlineColor = in.style == Etiquette ? LabelBlue : Black;
        break;
    default:
        break;
    }

    // Runs after the style switch, which has just cleared the lines of the picture styles. For the
    // label styles neither step touches line1 or line3, which stay as they were unless the face is
    // round.
    if (in.borderStyle == None) {
        look.lineC.visible = false;
    } else if (in.borderStyle == FixedSingle && shapeTest(look)
               && isLabelStyleOneOrThree(in.style)) {
        look.lineC.visible = true;
        look.line2.visible = true;
    }

    const float W = in.innerWidth - 2.0f;
    const float H = in.innerHeight - 2.0f;
    const float T = look.face.top;
    // Inset that makes the inner lines stop short of the corners. For an inner size of 102 x 46, W
    // is 100, H is 44 and k is 4: lineC runs from x = 6 to x = 96 at y = 43, and line3 stands at x
    // = 99 down to y = 40.
    const float k = H / 11.0f;
    look.face.width = W;
    look.face.height = H;

    look.lineC.x1 = k + 2.0f;
    look.lineC.y1 = H - 1.0f;
    look.lineC.x2 = W - k;
    look.lineC.y2 = H - 1.0f;
    look.line1.x1 = 3.467f;
    look.line1.y1 = T + 1.0f + k;
    look.line1.x2 = 3.467f;
    look.line1.y2 = H - k;
    look.line2.x1 = k + 2.0f;
    look.line2.y1 = T + 2.0f;
    look.line2.x2 = W - k;
    look.line2.y2 = T + 2.0f;
    look.line3.x1 = W - 1.0f;
    look.line3.y1 = T + 1.0f + k;
    look.line3.x2 = W - 1.0f;
    look.line3.y2 = H - k;

    look.caption.left = 1.0f;
    look.caption.width = W;
    // Centres the caption on the face, one pixel lower: with H at 44 and a caption 14 high, the
    // top is 22 - 7 + 1 = 16.
    look.caption.top = H / 2.0f - in.captionHeight / 2.0f + 1.0f;

    // A stretched picture gets a size but keeps its left and top. One that is not stretched is
    // centred: 32 x 32 on a 100 x 44 face goes to (34, 6). If it is larger than the face, its left
    // or top becomes negative and it sticks out equally on both sides.
    if (look.picture.stretch) {
        look.picture.width = W - 10.0f;
        look.picture.height = H - 10.0f;
    } else {
        look.picture.width = in.pictureWidth;
        look.picture.height = in.pictureHeight;
        look.picture.left = W / 2.0f - in.pictureWidth / 2.0f;
        look.picture.top = H / 2.0f - in.pictureHeight / 2.0f;
    }

    look.lineC.color = LightGrey;
    look.line2.color = White;
    look.face.fillColor = in.fillColor;
    hideLinesOffRoundFace(look);
}

// Only the rest look uses the border, focus and fill colour of the input; the hot and pressed
// looks depend on the style alone. An unknown state changes nothing except that lines on a round
// face are hidden.
void applyStateLook(ButtonLook& look, int state, const StateInput& in)
{
    switch (state) {
    case BoutonSelectionne: applyHotLook(look, in.style); break;
    case BoutonEnfonce: applyPressedLook(look, in.style); break;
    case BoutonNormal: applyRestLook(look, in); break;
    default: break;
    }
    hideLinesOffRoundFace(look);
}

// The picture's left position itself tells whether it is already shifted, so repeated calls for
// one state move it once. From (6, 6) a press gives (7.5, 4.5), a second press returns false, and
// the release goes back to (6, 6). imageRestLeft must be the left the picture was laid out at, or
// a release would shift a picture that had not moved. True means that the picture moved.
bool applyPictureStep(ButtonLook& look, int state, float imageRestLeft)
{
    if (state == BoutonEnfonce) {
        if (look.picture.left == imageRestLeft) {
            look.picture.left += 1.5f;
            look.picture.top -= 1.5f;
            return true;
        }
    } else if (state == BoutonNormal || state == BoutonSelectionne) {
        if (look.picture.left != imageRestLeft) {
            look.picture.left -= 1.5f;
            look.picture.top += 1.5f;
            return true;
        }
    }
    return false;
}

// Uses the same line colours as the focused Etiquette branch of applyRestLook, so focus looks
// alike whichever of the two ran last.
void applyLabelFocusLook(ButtonLook& look)
{
    using namespace LookColor;
    look.line1.color = FocusSide;
    look.line3.color = FocusSide;
    look.line2.color = FocusTop;
    look.line1.visible = true;
    look.line2.visible = true;
    look.line3.visible = true;
    look.lineC.color = FocusBottom;
    look.lineC.visible = shapeTest(look);
    hideLinesOffRoundFace(look);
}

void applyPictureFocusLook(ButtonLook& look)
{
    look.face.outline = true;
    look.face.filled = true;
    look.face.fillColor = LookColor::Cream;
    // Wider than shapeTest: the square shapes get their bottom line here too.
    look.lineC.visible = look.face.shape != ShapeOval && look.face.shape != ShapeCircle;
    hideLinesOffRoundFace(look);
}

// Brings line1, line2 and line3 back to the visibility of an unfocused Etiquette. lineC changes
// colour only and stays shown or hidden as it was.
void applyLabelFocusLost(ButtonLook& look)
{
    look.lineC.color = LookColor::LightGrey;
    look.line2.color = LookColor::White;
    look.line1.visible = false;
    look.line2.visible = true;
    look.line3.visible = false;
    hideLinesOffRoundFace(look);
}

void applyPictureFocusLost(ButtonLook& look, int borderStyle)
{
    // The focus look turns the outline on whatever the border, so it has to be worked out again
    // from the border style here.
    look.face.outline = borderStyle != None;
    look.face.filled = false;
    look.lineC.visible = false;
    hideLinesOffRoundFace(look);
}

void applyShapeLines(ButtonLook& look, int borderStyle, int style)
{
    if (borderStyle == None) {
        look.lineC.visible = false;
    } else if (borderStyle == FixedSingle) {
        // Under FixedSingle a label style on a rectangle gets its bottom line back, and its other
        // lines are left alone. Picture styles and other shapes lose all four.
        if (isLabelStyleOneOrThree(style) && shapeTest(look))
            look.lineC.visible = true;
        else
            setAllLines(look, false);
    }
    hideLinesOffRoundFace(look);
}

void applyBorderStyle(ButtonLook& look, int borderStyle, int style)
{
    // Unlike applyShapeLines, this does not clear the lines when FixedSingle meets another style
    // or shape; it only adds lineC where it belongs.
    if (borderStyle == None)
        look.lineC.visible = false;
    else if (borderStyle == FixedSingle && isLabelStyleOneOrThree(style) && shapeTest(look))
        look.lineC.visible = true;
    look.face.outline = borderStyle != None;
    hideLinesOffRoundFace(look);
}

// Has to come after layOutLook and the state looks, which can write the outline colour again. The
// caption colour is set by no other function here, so the caller must restore it when the button
// is enabled again.
void applyDisabledLook(ButtonLook& look)
{
    look.face.outlineColor = LookColor::DisabledTan;
    look.caption.color = LookColor::DisabledTan;
}

} // namespace Lumenkit
