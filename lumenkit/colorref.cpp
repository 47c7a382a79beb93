#include "lumenkit/colorref.h"

#include <QGuiApplication>
#include <QPalette>

namespace Lumenkit {

namespace {

// The classic system-colour indices mapped onto the roles of the
// application palette; indices without a palette role take the classic
// Windows value.
QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0: return pal.color(QPalette::Button);                        // scroll bar
    case 1: return QColor(0, 128, 128);                                 // desktop
    case 2: return pal.color(QPalette::Active, QPalette::Highlight);     // active caption
    case 3: return pal.color(QPalette::Inactive, QPalette::Highlight);  // inactive caption
    case 4: return pal.color(QPalette::Window);                         // menu
    case 5: return pal.color(QPalette::Base);                           // window
    case 6: return pal.color(QPalette::Shadow);                         // window frame
    case 7: return pal.color(QPalette::WindowText);                     // menu text
    case 8: return pal.color(QPalette::Text);                           // window text
    case 9: return pal.color(QPalette::HighlightedText);                // caption text
    case 10: return pal.color(QPalette::Button);                        // active border
    case 11: return pal.color(QPalette::Button);                        // inactive border
    case 12: return pal.color(QPalette::Mid);                           // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);                        // button face
    case 16: return pal.color(QPalette::Dark);                          // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);      // grey text
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return pal.color(QPalette::Light);                         // button highlight
    case 21: return pal.color(QPalette::Shadow);                        // 3D dark shadow
    case 22: return pal.color(QPalette::Midlight);                      // 3D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

QColor toQColor(ColorRef ref)
{
    if (isSystemColor(ref))
        return systemColor(int(ref & 0xFFu));
    return QColor(int(ref & 0xFFu), int((ref >> 8) & 0xFFu), int((ref >> 16) & 0xFFu));
}

ColorRef fromQColor(const QColor& color)
{
    const QColor c = color.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace Lumenkit
