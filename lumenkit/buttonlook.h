#pragma once
// The retained picture of a LumenButton: the attributes of its face, caption,
// picture and four inner lines. The control's rules write these attributes;
// the painter draws only from them. Positions are single-precision pixels
// from the control's top-left corner.

#include "lumenkit/colorref.h"

namespace Lumenkit {

// Platform shapes of the face.
enum ShapeKind : int {
    ShapeRectangle = 0,
    ShapeSquare = 1,
    ShapeOval = 2,
    ShapeCircle = 3,
    ShapeRoundedRectangle = 4,
    ShapeRoundedSquare = 5,
};

struct FaceLook
{
    bool outline = false;          // solid 1 px line when on
    ColorRef outlineColor = 0;
    bool filled = false;           // false: the background shows through
    ColorRef fillColor = 0;
    int shape = ShapeRoundedRectangle;
    float left = 4.0f / 3.0f;      // 20 twips, never changes
    float top = 4.0f / 3.0f;
    float width = 0;
    float height = 0;
};

struct LineLook
{
    bool visible = false;
    ColorRef color = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // drawn 2 px wide
};

struct CaptionLook
{
    bool visible = false;
    float left = 0, top = 0, width = 0;   // height follows the text
    ColorRef color = 0;
};

struct PictureLook
{
    bool visible = true;
    float left = 6, top = 6, width = 41, height = 41;
    bool stretch = true;
};

struct ButtonLook
{
    FaceLook face;
    PictureLook picture;
    CaptionLook caption;
    // Stacking order from back to front: background, face, picture,
    // caption, then LineC, Line1, Line2, Line3.
    LineLook lineC;   // inner bottom edge
    LineLook line1;   // inner left edge
    LineLook line2;   // inner top edge
    LineLook line3;   // inner right edge
};

} // namespace Lumenkit
