/*
 * Sorts a path into one of five kinds, starts it in the way that suits its kind, and ranks
 * calculator programs by desktop. ouvreCible asks targetKind first; its switch then picks a direct
 * start, gio or the associated program. calculatorPrograms stands apart from both and returns
 * names without checking that they are installed.
 */
#include "shell/window/launchtarget.h"

#include "platform/platform.h"

#include <QFileInfo>

namespace tess {

TargetKind targetKind(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return TargetKind::Missing;
    const QString suffix = info.suffix().toLower();
    // The suffix is tested before the executable bit, because a .desktop or .html file may carry
    // that bit too and must not be started as a program.
    if (info.isFile() && suffix == QLatin1String("desktop"))
        return TargetKind::DesktopLauncher;
    if (info.isFile() && (suffix == QLatin1String("htm") || suffix == QLatin1String("html")))
        return TargetKind::Page;
    if (info.isFile() && info.isExecutable())
        return TargetKind::Program;
    return TargetKind::Other;
}

bool ouvreCible(Platform& platform, const QString& path)
{
    switch (targetKind(path)) {
    case TargetKind::Program:
        return platform.startProgram(QFileInfo(path).absoluteFilePath(), {});
    case TargetKind::DesktopLauncher: {
        const QString gio = platform.findExecutable(QStringLiteral("gio"));
        if (!gio.isEmpty())
            return platform.startProgram(gio, {QStringLiteral("launch"), QFileInfo(path).absoluteFilePath()});
        return platform.openDocument(path);
    }
    case TargetKind::Page:
    case TargetKind::Other:
        return platform.openDocument(path);
    case TargetKind::Missing:
        break;
    }
    return false;
}

QStringList calculatorPrograms(const QString& currentDesktop)
{
    struct Calculator {
        const char* desktop;
        const char* program;
    };
    static const Calculator known[] = {
        {"GNOME", "gnome-calculator"}, {"KDE", "kcalc"},        {"KDE", "kalk"},
        {"XFCE", "galculator"},        {"MATE", "mate-calc"},   {"LXQT", "qalculate-qt"},
        {"", "qalculate-gtk"},         {"", "qalculate-qt"},    {"", "speedcrunch"},
        {"", "galculator"},            {"", "gnome-calculator"}, {"", "kcalc"},
        {"", "mate-calc"},             {"", "xcalc"},
    };
    // Skipping empty parts keeps the rows with an empty desktop out of the first pass:
    // "ubuntu:GNOME" becomes UBUNTU and GNOME, which picks gnome-calculator alone.
    const QStringList desktops = currentDesktop.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList programs;
    for (const Calculator& calculator : known)
        if (desktops.contains(QLatin1String(calculator.desktop)))
            programs << QLatin1String(calculator.program);
    // The second pass appends every program not yet listed, in table order, so other desktops'
    // calculators remain as fallbacks and no name appears twice.
    for (const Calculator& calculator : known)
        if (!programs.contains(QLatin1String(calculator.program)))
            programs << QLatin1String(calculator.program);
    return programs;
}

}  // namespace tess
