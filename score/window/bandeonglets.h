#pragma once
// Tbs, the tab strip of the risk-score window. Its captions are shown on
// two lines to keep the window as narrow as its pages; the strip makes its
// tabs tall enough for them.

#include <QTabBar>

namespace tess::score {

class BandeOnglets : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
};

}  // namespace tess::score
