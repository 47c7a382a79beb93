#pragma once
// What the window needs of each of its five pages: a panel with its own
// background, the services the pages share, and the report of the page
// when the window closes with it in front.

#include <QFrame>
#include <QString>

namespace tess {
class Platform;
}

namespace tess::score {

class SupportFocus;

struct ServicesPage {
    Platform& platform;
    SupportFocus& focus;
};

class PageScore : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    // The report of the page as it stands (may be empty).
    virtual QString rapport() const = 0;
};

}  // namespace tess::score
