#pragma once
// Starting the program with the desktop session: a per-user autostart
// entry named by the program's title (~/.config/autostart/Tessaline.desktop)
// stands where the Run value of the registry stood. Nothing machine-wide
// is written.

#include <QString>
#include <QStringList>

#include "platform/platform.h"

namespace tess {

// The application title, name of the autostart entry.
inline constexpr char kTitreProgramme[] = "Tessaline";

// An entry starting the running program with `arguments`. When the
// program folder is not the executable's own, "--dossier <folder>" is
// added, so that the program started later finds the same files.
LauncherEntry entreeDuProgramme(const Platform& platform, const QString& name,
                                const QStringList& arguments);

// Writes the autostart entry `title`, starting this program with the
// argument "auto" (which the program does not read). False on failure.
bool EcritDemarrageAuto(Platform& platform, const QString& title);

// Removes the autostart entries `title` and `title` + "1".
void SupprimeDemarrageAuto(Platform& platform, const QString& title);

}  // namespace tess
