#pragma once
// Paints a ButtonLook: background, face, picture, caption, then the four
// inner lines, from back to front. It reads nothing but the look and the
// content handed to it.

#include "lumenkit/buttonlook.h"
#include "lumenkit/lumenkit_export.h"

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace Lumenkit {

struct ButtonContent
{
    ColorRef backColor = 0;
    QSize size;            // the control's size in pixels
    QString caption;       // "&" marks the access key
    QFont font;
    float captionHeight = 0;
    QPixmap picture;
};

// Corner radius of the rounded shapes, in pixels.
constexpr qreal kCornerRadius = 3.0;

// The rectangle of the face's figure on the pixel grid: the face's box for
// the rectangle, oval and rounded rectangle, the largest centred square
// for the square, circle and rounded square.
LUMENKIT_EXPORT QRect faceFigureRect(const FaceLook& face);

// The pixels a 2 px line covers, on the pixel grid.
LUMENKIT_EXPORT QRect linePixels(const LineLook& line);

// Lines are drawn only inside the face's figure box.
LUMENKIT_EXPORT void paintButtonLook(QPainter& painter, const ButtonLook& look,
                                     const ButtonContent& content);

// The same, through a picture kept in QPixmapCache under everything that
// changes the pixels: a window that opens again with the same buttons blits
// them instead of drawing faces, pictures and captions anew. The look is
// opaque and drawn from the control's corner, so the blit gives the very
// pixels the drawing would. `painter` must paint on the control itself.
LUMENKIT_EXPORT void paintButtonLookCached(QPainter& painter, const ButtonLook& look,
                                           const ButtonContent& content);

} // namespace Lumenkit
