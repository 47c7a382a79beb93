#include "shell/window/designfont.h"

#include <QStringList>

namespace tess {

QFont designFont(DesignFamily family, double points, bool bold)
{
    QFont font;
    switch (family) {
    case DesignFamily::TimesNewRoman:
        font.setFamilies({"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman"});
        font.setStyleHint(QFont::Serif);
        break;
    case DesignFamily::Arial:
        font.setFamilies({"Arial", "Liberation Sans", "Arimo", "Nimbus Sans"});
        font.setStyleHint(QFont::SansSerif);
        break;
    case DesignFamily::ComicSans:
        font.setFamilies({"Comic Sans MS", "Comic Neue", "URW Gothic"});
        font.setStyleHint(QFont::SansSerif);
        break;
    case DesignFamily::MsSansSerif:
        font.setFamilies({"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans"});
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace tess
