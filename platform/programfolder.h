#pragma once
// Where the programs keep their files. By default the folder of the
// executable; the option "--dossier <path>" (or "--dossier=<path>") and,
// failing it, the environment variable TESSALINE_DOSSIER point both
// programs at another folder (every test uses a fresh temporary one).

#include <QString>
#include <QStringList>

namespace tess {

inline constexpr char kProgramFolderOption[] = "--dossier";
inline constexpr char kProgramFolderVariable[] = "TESSALINE_DOSSIER";

struct ProgramFolderChoice {
    QString folder;        // absolute, cleaned, without trailing "/"
    QString errorMessage;  // French, for the user; empty when all is well
    bool overridden = false;  // true when the option or the variable chose it
    bool ok() const { return errorMessage.isEmpty(); }
};

// `arguments` as QCoreApplication::arguments() gives them (program first);
// `environmentValue` the value of TESSALINE_DOSSIER (empty when unset).
// A folder named but missing gives an error message, and the executable's
// folder as a fallback the caller may refuse.
ProgramFolderChoice resolveProgramFolder(const QStringList& arguments,
                                         const QString& environmentValue,
                                         const QString& executableFolder);

// The same from the running application and its environment.
ProgramFolderChoice resolveProgramFolder();

// The arguments without the program-folder option, so that a restart or an
// autostart entry can add it back exactly once.
QStringList withoutProgramFolderOption(const QStringList& arguments);

}  // namespace tess
