#pragma once
// Where the programs keep their files. By default the folder of the
// executable; the option "--dossier <path>" (or "--dossier=<path>") and,
// failing it, the environment variable TESSALINE_DOSSIER point both
// programs at another folder (every test uses a fresh temporary one).
// An installed copy, whose executables' folder is read-only, uses the
// user's own folder instead (see userfolder.h).

#include <QString>
#include <QStringList>

namespace tess {

inline constexpr char kProgramFolderOption[] = "--dossier";
inline constexpr char kProgramFolderVariable[] = "TESSALINE_DOSSIER";

struct ProgramFolderChoice {
    QString folder;        // absolute, cleaned, without trailing "/"
    QString errorMessage;  // French, for the user; empty when all is well
    bool overridden = false;  // true when the option or the variable chose it
    // The installed read-only files the user's folder was seeded from;
    // empty when the programs run from a folder of their own.
    QString sharedFolder;
    bool ok() const { return errorMessage.isEmpty(); }
};

// `arguments` as QCoreApplication::arguments() gives them (program first);
// `environmentValue` the value of TESSALINE_DOSSIER (empty when unset).
// A folder named but missing gives an error message, and the executable's
// folder as a fallback the caller may refuse.
// With nothing named, `userFolder` (when given) is used and seeded instead
// of the executable's folder when that one is an installed copy or cannot
// be written.
ProgramFolderChoice resolveProgramFolder(const QStringList& arguments,
                                         const QString& environmentValue,
                                         const QString& executableFolder,
                                         const QString& userFolder = QString());

// The same from the running application and its environment.
ProgramFolderChoice resolveProgramFolder();

// The arguments without the program-folder option, so that a restart or an
// autostart entry can add it back exactly once.
QStringList withoutProgramFolderOption(const QStringList& arguments);

}  // namespace tess
