#pragma once
// The application's style, with a memory of what it has drawn.
//
// Most of the time a window spends before its first paint goes into
// drawing the same captions, check boxes, option buttons and scroll bars it
// drew the last time it opened: each QLabel lays out and shapes its text
// again at every paint. This style keeps those drawings as pictures
// (QPixmapCache, keyed by everything that changes the pixels) and blits
// them; anything it cannot key safely (a rotated or scaled painter, another
// composition mode, a cell with a picture) goes to the underlying style as
// before.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace tess {

class StyleMemoire : public QProxyStyle {
public:
    // Over the application's default style (Fusion on Linux), or `base`.
    explicit StyleMemoire(QStyle* base = nullptr);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // The cells of lists and calendars.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    // The arrows of a calendar read their pictures from files at each
    // opening; the icons are kept, and read at their first use only.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<QString, QSize> m_taillesElements;
    mutable QHash<int, QIcon> m_icones;
};

// Makes it the style of every window of the program, once the application
// exists.
void installeStyleMemoire();

}  // namespace tess
