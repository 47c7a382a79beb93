#pragma once
// What the "&Lancer" menu and the calculator start: a program file is
// started directly, a desktop launcher (.desktop) through the desktop's own
// launcher, anything else (a web page) opened with its associated program.
// Paths are passed whole, as arguments: never through a shell.

#include <QString>
#include <QStringList>

namespace tess {

class Platform;

enum class TargetKind { Program, DesktopLauncher, Page, Other, Missing };

TargetKind targetKind(const QString& path);

// False when nothing could start or open it.
bool ouvreCible(Platform& platform, const QString& path);

// The calculator programs of the desktops, the current desktop's own first
// (`currentDesktop` as XDG_CURRENT_DESKTOP says, e.g. "KDE", "GNOME").
QStringList calculatorPrograms(const QString& currentDesktop);

}  // namespace tess
