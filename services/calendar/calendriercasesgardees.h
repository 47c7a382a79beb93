#pragma once
// A month calendar that keeps the picture of each day's cell (and of the
// names of the days above them).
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

class QAbstractItemDelegate;
class QStyleOptionViewItem;

namespace tess {

class CalendrierCasesGardees : public QCalendarWidget {
public:
    explicit CalendrierCasesGardees(QWidget* parent = nullptr);
    ~CalendrierCasesGardees() override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    class Temoin;
    // Draws a cell of the names of the days or of the week numbers from
    // its kept picture; false for another cell, or one it cannot key.
    bool dessineEntete(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       QAbstractItemDelegate& qt) const;
    Temoin* m_temoin = nullptr;  // the view's delegate, which sees each cell's drawing options
};

}  // namespace tess
