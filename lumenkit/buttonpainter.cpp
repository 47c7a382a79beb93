/*
 * Turns a ButtonLook and its ButtonContent into pixels, either straight onto a painter or by way
 * of a pixmap kept under a text key. Both routes end in paintButtonLook, which fills the
 * background and lets one helper per part draw over it. Positions arrive as floats and are rounded
 * to whole pixels by px, so the face, the clip and the lines share one grid. A new field that
 * changes the drawing has to be added to cacheKey too, or a picture kept for another look would be
 * shown.
 */
#include "lumenkit/buttonpainter.h"

#include "lumenkit/keptpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Lumenkit {

namespace {

// Halves round away from zero: 1.5 gives 2 and -1.5 gives -2, where a plain cast to int would cut
// them to 1 and -1.
int px(float v)
{
    return int(std::lround(v));
}

bool isSquareShape(int shape)
{
    return shape == ShapeSquare || shape == ShapeCircle || shape == ShapeRoundedSquare;
}

QPainterPath figurePath(const FaceLook& face, const QRectF& r)
{
    QPainterPath path;
    switch (face.shape) {
    case ShapeOval:
    case ShapeCircle:
        path.addEllipse(r);
        break;
    case ShapeRoundedRectangle:
    case ShapeRoundedSquare: {
        // The radius is capped at half of each side, so a figure 3 px wide gets 1.5 instead of 3.
        const qreal radius = std::min({kCornerRadius, r.width() / 2, r.height() / 2});
        path.addRoundedRect(r, radius, radius);
        break;
    }
    // Rectangle, square and any shape number not listed above end up as a plain rectangle.
    default:
        path.addRect(r);
        break;
    }
    return path;
}

void paintFace(QPainter& p, const FaceLook& face)
{
    if (!face.outline && !face.filled)
        return;
    const QRect box = faceFigureRect(face);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // Only curved figures are smoothed; straight edges already lie on whole pixels and stay sharp
    // without it.
    const bool curved = face.shape != ShapeRectangle && face.shape != ShapeSquare;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, curved);
    if (face.filled) {
        // The fill stays inside the outline's pixels.
        const QRectF inner = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillPath(figurePath(face, inner), toQColor(face.fillColor));
    }
    if (face.outline) {
        QPen pen(toQColor(face.outlineColor), 1.0);
        // Qt's default bevel join would cut the corners of a rectangle, the miter join keeps them
        // square.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A 1 px pen is centred on its path, so the path is moved in by half a pixel: a box from 0
        // to 10 is traced from 0.5 to 9.5 and the stroke covers exactly 0 to 10.
        p.drawPath(figurePath(face, QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5)));
    }
    p.restore();
}

void paintPicture(QPainter& p, const PictureLook& picture, const QPixmap& pixmap)
{
    if (!picture.visible || pixmap.isNull())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (picture.stretch) {
        // Stretching maps the whole pixmap onto the look's box and may change its proportions.
        const QRectF target(picture.left, picture.top, picture.width, picture.height);
        if (target.width() > 0 && target.height() > 0)
            p.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), pixmap.size()));
    } else {
        // Unstretched, the look's width and height are ignored. The target size is in logical
        // units and the source in device pixels: a 64 px pixmap with a ratio of 2 covers 32 units.
        p.drawPixmap(QRectF(QPointF(picture.left, picture.top), pixmap.deviceIndependentSize()),
                     pixmap, QRectF(QPointF(0, 0), pixmap.size()));
    }
    p.restore();
}

void paintCaption(QPainter& p, const CaptionLook& caption, const ButtonContent& content)
{
    if (!caption.visible || caption.width <= 0)
        return;
    p.save();
    p.setFont(content.font);
    p.setPen(toQColor(caption.color));
    // The text starts at the top of a box as high as captionHeight, and drawText clips whatever is
    // larger than the box. With TextShowMnemonic, "&Ok" shows as "Ok" with the O underlined.
    const QRectF box(caption.left, caption.top, caption.width, content.captionHeight);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, content.caption);
    p.restore();
}

void paintLine(QPainter& p, const LineLook& line)
{
    if (!line.visible)
        return;
    // A line whose ends round to the same pixel has no length left and is skipped.
    const QRect pixels = linePixels(line);
    if (pixels.width() > 0 && pixels.height() > 0)
        p.fillRect(pixels, toQColor(line.color));
}

} // namespace

QRect faceFigureRect(const FaceLook& face)
{
    QRect box(px(face.left), px(face.top), px(face.width), px(face.height));
    if (isSquareShape(face.shape)) {
        // The side is the shorter edge and the rest is split evenly: a 75 x 25 box at 0,0 gives a
        // 25 px square at x = 25. An odd remainder leaves the extra pixel on the right or at the
        // bottom.
        const int side = std::min(box.width(), box.height());
        box = QRect(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2,
                    side, side);
    }
    return box;
}

QRect linePixels(const LineLook& line)
{
    // A 2 px line covers the pixel row (or column) its end points round to
    // and the one before it.
    if (line.y1 == line.y2) {
        // The ends may come in either order. The far end is exclusive: a line from x 3 to 10 at y
        // 5 covers columns 3 to 9 of rows 4 and 5.
        const int x1 = px(std::min(line.x1, line.x2));
        const int x2 = px(std::max(line.x1, line.x2));
        return QRect(x1, px(line.y1) - 1, x2 - x1, 2);
    }
    // Anything not horizontal is taken as vertical at x1; x2 plays no part here.
    const int y1 = px(std::min(line.y1, line.y2));
    const int y2 = px(std::max(line.y1, line.y2));
    return QRect(px(line.x1) - 1, y1, 2, y2 - y1);
}

void paintButtonLook(QPainter& p, const ButtonLook& look, const ButtonContent& content)
{
    p.fillRect(QRect(QPoint(0, 0), content.size), toQColor(content.backColor));
    paintFace(p, look.face);
    paintPicture(p, look.picture, content.picture);
    paintCaption(p, look.caption, content);
    // The lines are placed on the face's box; a square figure narrower
    // than that box keeps them inside itself.
    p.save();
    p.setClipRect(faceFigureRect(look.face));
    // Where lines cross, the later one covers the earlier, so this order is part of the look.
    paintLine(p, look.lineC);
    paintLine(p, look.line1);
    paintLine(p, look.line2);
    paintLine(p, look.line3);
    p.restore();
}

namespace {

// Every field of the look and the content, in a key for QPixmapCache.
class LookKey {
public:
    // Numbers are written in base 36 to keep the key short. The closing comma keeps neighbours
    // apart, so 1 then 23 cannot read like 12 then 3.
    LookKey& operator<<(quint64 n)
    {
        m_text += QString::number(n, 36);
        m_text += QLatin1Char(',');
        return *this;
    }
    // The bit pattern is used rather than a decimal text, so two floats that differ in the last
    // bit still get different keys.
    LookKey& operator<<(float x) { return *this << quint64(std::bit_cast<quint32>(x)); }
    LookKey& operator<<(quint32 n) { return *this << quint64(n); }
    LookKey& operator<<(bool b) { return *this << quint64(b); }
    // Going through quint32 keeps a negative number at 32 bits: -1 becomes 4294967295 instead of a
    // full 64-bit value.
    LookKey& operator<<(int n) { return *this << quint64(quint32(n)); }
    LookKey& operator<<(const QString& s)
    {
        m_text += s;
        m_text += QChar(0x1f);
        return *this;
    }
    LookKey& operator<<(const LineLook& l) { return *this << l.visible << l.color << l.x1 << l.y1 << l.x2 << l.y2; }
    const QString& text() const { return m_text; }

private:
    QString m_text = QStringLiteral("lumen:");
};

// Values are joined without names, so their fixed order alone tells them apart. The picture enters
// through its QPixmap cacheKey, with 0 for no picture.
QString cacheKey(const ButtonLook& look, const ButtonContent& content, qreal ratio)
{
    LookKey key;
    const FaceLook& f = look.face;
    key << f.outline << f.outlineColor << f.filled << f.fillColor << f.shape << f.left << f.top
        << f.width << f.height;
    const PictureLook& pic = look.picture;
    key << pic.visible << pic.left << pic.top << pic.width << pic.height << pic.stretch;
    const CaptionLook& c = look.caption;
    key << c.visible << c.left << c.top << c.width << c.color;
    key << look.lineC << look.line1 << look.line2 << look.line3;
    key << content.backColor << content.size.width() << content.size.height()
        << content.captionHeight << quint64(content.picture.isNull() ? 0 : content.picture.cacheKey())
        << float(ratio) << content.font.key() << content.caption;
    return key.text();
}

} // namespace

void paintButtonLookCached(QPainter& painter, const ButtonLook& look, const ButtonContent& content)
{
    QPaintDevice* device = painter.device();
    // Measured once, on the first call; creating a QPixmap needs a running QGuiApplication.
    static const int pictureDpi = QPixmap(1, 1).logicalDpiY();
    // A font resolved for another screen would give other glyphs in a picture.
    if (!device || device->logicalDpiY() != pictureDpi || content.size.isEmpty()) {
        paintButtonLook(painter, look, content);
        return;
    }
    // The ratio goes into the key and the kept picture, so screens scaled at 1 and 2 do not share
    // one.
    const qreal ratio = device->devicePixelRatio();
    painter.drawPixmap(0, 0, keptPicture(cacheKey(look, content, ratio), content.size, ratio, false,
                                         [&](QPainter& p) {
                                             // The lambda's painter is a different one, so the
                                             // caller's render hints are copied to it first. It
                                             // captures by reference and is valid only during this
                                             // call.
                                             p.setRenderHints(painter.renderHints());
                                             paintButtonLook(p, look, content);
                                         }));
}

} // namespace Lumenkit
