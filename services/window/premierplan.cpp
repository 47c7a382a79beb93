#include "services/window/premierplan.h"

#include <QWidget>

namespace tess {

int PremierPlan(QWidget& window, int position)
{
    if (window.isMinimized())
        return 0;
    if (position != kAuDessusDeTout && position != kParmiLesFenetres)
        return 0;
    // Changing a window's flags hides it; it is shown again without taking
    // the focus from the window the user is working in.
    const bool wasShownWithoutActivating = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, position == kAuDessusDeTout);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, wasShownWithoutActivating);
    return 1;
}

}  // namespace tess
