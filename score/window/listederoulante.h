#pragma once
// ListeDeroulante, the pick-only list of the pages. It paints as QComboBox
// does, except that the frame and arrow, drawn by the style, are kept once
// per look (state, size, colours, style) and reused: a page shows several
// alike lists, and the style's own cache never serves two of them since
// each widget carries its own copy of the page's colours. And it measures
// its items once where QComboBox measures them twice, for its size and
// again for its minimum size, which comes out the same.

#include <QComboBox>

namespace tess::score {

class ListeDeroulante : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // How many frames the lists have asked the style to draw (each look once
    // while it stays in the cache).
    static int cadresDessines();

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

}  // namespace tess::score
