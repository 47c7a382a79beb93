#pragma once
// The rules that set a LumenButton's look: the caption rule, the layout
// pass and the looks of each state, of the focus and of the border and
// shape setters. They act on a ButtonLook only, so each look can be checked
// as data; the control calls them and raises its events around them.

#include "lumenkit/buttonlook.h"
#include "lumenkit/lumenkit_export.h"

#include <QString>

namespace Lumenkit {

namespace LookColor {
constexpr ColorRef Cream = rgb(250, 245, 240);
constexpr ColorRef PressedCream = rgb(225, 220, 215);
constexpr ColorRef White = rgb(255, 255, 255);
constexpr ColorRef LightGrey = rgb(220, 220, 220);
constexpr ColorRef PressedTop = rgb(215, 210, 205);
constexpr ColorRef PressedBottom = rgb(230, 230, 230);
constexpr ColorRef HotSide = rgb(255, 200, 100);
constexpr ColorRef HotTop = rgb(255, 230, 150);
constexpr ColorRef HotBottom = rgb(255, 160, 0);
constexpr ColorRef FocusSide = rgb(150, 210, 255);
constexpr ColorRef FocusTop = rgb(190, 240, 255);
constexpr ColorRef FocusBottom = rgb(80, 160, 245);
constexpr ColorRef LabelBlue = rgb(0, 90, 170);
constexpr ColorRef Grey = rgb(128, 128, 128);
constexpr ColorRef Black = rgb(0, 0, 0);
constexpr ColorRef DarkBlue = rgb(0, 0, 192);
constexpr ColorRef BlueHot = rgb(182, 189, 210);
constexpr ColorRef BluePressed = rgb(133, 146, 181);
constexpr ColorRef DisabledTan = rgb(210, 160, 110);
} // namespace LookColor

// "Avant*Après*reste" -> "Avant\nAprès": the first "*" becomes a line feed,
// the text after a second "*" is dropped. Without "*" the text is kept.
LUMENKIT_EXPORT QString applyCaptionRule(const QString& caption);

// Shape 4 (rounded rectangle) or 0 (rectangle): only these fit the lines.
LUMENKIT_EXPORT bool shapeTest(const ButtonLook& look);

// An oval or a circle face has no straight edge for the lines: all hidden.
LUMENKIT_EXPORT void hideLinesOffRoundFace(ButtonLook& look);

struct LayoutInput
{
    int style = 0;
    int borderStyle = 0;
    float innerWidth = 0;      // the control's width and height in pixels
    float innerHeight = 0;
    float captionHeight = 0;   // height of the caption's text in its font
    float pictureWidth = 0;    // natural size of the picture
    float pictureHeight = 0;
    ColorRef fillColor = LookColor::Cream; // m_FillColor
};

// Steps 2 to 9 of the layout pass (the caller applies the caption rule
// first and raises Resize after).
LUMENKIT_EXPORT void layOutLook(ButtonLook& look, const LayoutInput& in);

struct StateInput
{
    int style = 0;
    int borderStyle = 0;
    bool hasFocus = false;     // m_HasFocus
    ColorRef fillColor = LookColor::Cream; // m_FillColor
};

// The face and lines of a state (the picture step comes separately, after
// the host has let the colour change be painted). States outside 0 to 2
// change nothing.
LUMENKIT_EXPORT void applyStateLook(ButtonLook& look, int state, const StateInput& in);

// The 1.5 px shift of the picture: right and up when pressed, back when at
// rest or hot. Returns true when the picture moved.
LUMENKIT_EXPORT bool applyPictureStep(ButtonLook& look, int state, float imageRestLeft);

LUMENKIT_EXPORT void applyLabelFocusLook(ButtonLook& look);
LUMENKIT_EXPORT void applyPictureFocusLook(ButtonLook& look);
LUMENKIT_EXPORT void applyLabelFocusLost(ButtonLook& look);
LUMENKIT_EXPORT void applyPictureFocusLost(ButtonLook& look, int borderStyle);

// What the Shape setter does to the lines once the face has its new shape.
LUMENKIT_EXPORT void applyShapeLines(ButtonLook& look, int borderStyle, int style);
// What the BorderStyle setter does to the lines and the outline.
LUMENKIT_EXPORT void applyBorderStyle(ButtonLook& look, int borderStyle, int style);

// Enabled set to false: outline and caption take the disabled tan.
LUMENKIT_EXPORT void applyDisabledLook(ButtonLook& look);

} // namespace Lumenkit
