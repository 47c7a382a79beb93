#include "shell/window/designfont.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace tess {

namespace {

QStringList candidates(DesignFamily family)
{
    switch (family) {
    case DesignFamily::TimesNewRoman:
        return {"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman"};
    case DesignFamily::Arial:
        return {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans"};
    case DesignFamily::ComicSans:
        return {"Comic Sans MS", "Comic Neue", "URW Gothic"};
    case DesignFamily::MsSansSerif:
        return {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans"};
    }
    return {};
}

// The candidates this desktop has, looked up once per family: asking Qt
// for a family it lacks sends it through the desktop's substitution rules,
// which cost more at start-up than every other font of the window.
const QStringList& installedCandidates(DesignFamily family)
{
    static std::array<QStringList, 4> found;
    static std::array<bool, 4> known{};
    const auto index = static_cast<std::size_t>(family);
    if (!known[index]) {
        // The plain list of families, not hasFamily(): that one resolves
        // aliases through the same substitution rules.
        static const QStringList installed = QFontDatabase::families();
        for (const QString& name : candidates(family))
            if (installed.contains(name, Qt::CaseInsensitive)) found[index].append(name);
        if (found[index].isEmpty()) found[index] = candidates(family);  // let the desktop choose
        known[index] = true;
    }
    return found[index];
}

}  // namespace

QFont designFont(DesignFamily family, double points, bool bold)
{
    QFont font;
    font.setFamilies(installedCandidates(family));
    font.setStyleHint(family == DesignFamily::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace tess
