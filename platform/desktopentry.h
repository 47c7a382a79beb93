#pragma once
// Freedesktop desktop entries: the per-user autostart entry
// ($XDG_CONFIG_HOME/autostart/<title>.desktop) and the desktop launcher
// (<desktop>/<name>.desktop). Names typed by the user become file names,
// so they are checked before any path is built from them.

#include <QString>

#include "platform/platform.h"

namespace tess {

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when it is unset or
// not absolute (as the XDG base directory rules say).
QString xdgAutostartFolder();

// True when `name` can be a file name of its own inside a folder: not
// empty, no "/", no NUL or control character, not starting with "." (no
// "..", no hidden file), at most 200 characters, and with ".desktop" no
// longer in bytes than a file name may be.
bool isSafeEntryName(const QString& name);

// The text of a desktop entry starting entry.program with its arguments,
// quoted and escaped as the Exec key wants. Empty when the entry cannot be
// written safely (a line break inside the program or an argument).
QString desktopEntryText(const LauncherEntry& entry);

// Writes <folder>/<name>.desktop atomically, creating the folder.
// `replace` false leaves an existing file untouched (AlreadyExists).
// Launchers are made executable, as desktops require to trust them.
LauncherResult writeDesktopEntry(const QString& folder, const QString& name,
                                 const LauncherEntry& entry, bool replace, bool executable);

// Removes <folder>/<name>.desktop; true when it is gone (or never was).
bool removeDesktopEntry(const QString& folder, const QString& name);

bool desktopEntryExists(const QString& folder, const QString& name);

}  // namespace tess
