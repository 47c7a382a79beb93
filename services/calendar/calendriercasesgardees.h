#pragma once
// A month calendar that keeps the picture of each day's cell.
//
// At every paint QCalendarWidget draws its 42 days through an item
// delegate, which asks the calendar's model for every role of each cell;
// the model builds the cell's text format again for each role, and that is
// most of what a calendar's paint costs. This calendar keeps each day's
// cell as Qt drew it (QPixmapCache, under a key holding everything that
// changes its pixels) and blits it at the next paint, in this window or
// the next one opened. A cell it cannot key safely (a scaled painter, a
// style sheet, a palette of gradients, a see-through background) is drawn
// by Qt as before.

#include <QCalendarWidget>

namespace tess {

class CalendrierCasesGardees : public QCalendarWidget {
public:
    explicit CalendrierCasesGardees(QWidget* parent = nullptr);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    class Temoin;
    Temoin* m_temoin = nullptr;  // the view's delegate, which sees each cell's drawing options
};

}  // namespace tess
