/*
 * Settles the programs' folder in a fixed order: the option, then the environment variable, then
 * the executable's folder or the user's own. The choice starts as the executable's folder and is
 * replaced only once another one is usable, so an error still leaves a folder beside its message,
 * and callers must test ok(). A folder that was named must already exist; only the unnamed case
 * may create or seed one. The overload without parameters passes the running application's values
 * to the other.
 */
#include "platform/programfolder.h"

#include "platform/userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tess {

namespace {

// The folder named by the option, if any. The last one wins, as with
// most command-line programs. `missingValue` is set for "--dossier" last.
QString folderFromArguments(const QStringList& arguments, bool& missingValue)
{
    const QString option = QLatin1String(kProgramFolderOption);
    const QString prefix = option + QLatin1Char('=');
    QString found;
    missingValue = false;
    // Index 0 is the program itself. "--dossier /a --dossier=/b" gives "/b".
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == option) {
            if (i + 1 < arguments.size()) {
                // The value is consumed whatever it looks like: in "--dossier --dossier=/x" the
                // folder is "--dossier=/x".
                found = arguments.at(++i);
                missingValue = false;
            } else {
                // An earlier value stays in `found`: "--dossier /a --dossier" still gives "/a",
                // and the caller reports an error only when nothing was found.
                missingValue = true;
            }
        } else if (argument.startsWith(prefix)) {
            // "--dossier=" gives an empty text, which the caller treats as no folder named.
            found = argument.mid(prefix.size());
            missingValue = false;
        }
    }
    return found;
}

QString cleanFolder(const QString& path)
{
    QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    // The size test keeps the root folder "/" from becoming empty.
    if (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    return cleaned;
}

// An installed copy never writes beside its programs, even run as root.
void useUserFolder(ProgramFolderChoice& choice, const QString& userFolder)
{
    const QString shared = installedDataFolder(choice.folder);
    // An installed copy, known by its non-empty `shared`, moves to the user's folder even when its
    // own is writable. Any other copy moves only when its folder cannot be written.
    if (userFolder.isEmpty() || (shared.isEmpty() && QFileInfo(choice.folder).isWritable()))
        return;
    if (!shared.isEmpty()) {
        const UserFolderSeeding seeding = seedUserFolder(shared, userFolder);
        if (!seeding.ok()) {
            choice.errorMessage = seeding.errorMessage;
            return;
        }
    } else if (!QDir().mkpath(userFolder)) {
        choice.errorMessage =
            QStringLiteral("Le dossier personnel « %1 » ne peut pas être créé.").arg(userFolder);
        return;
    }
    // Reached only once the user's folder is ready; the failures above return with the
    // executable's folder still in place.
    choice.folder = cleanFolder(userFolder);
    choice.sharedFolder = shared;
}

}  // namespace

ProgramFolderChoice resolveProgramFolder(const QStringList& arguments,
                                         const QString& environmentValue,
                                         const QString& executableFolder,
                                         const QString& userFolder)
{
    ProgramFolderChoice choice;
    choice.folder = cleanFolder(executableFolder);

    bool missingValue = false;
    QString requested = folderFromArguments(arguments, missingValue);
    if (missingValue && requested.isEmpty()) {
        choice.errorMessage = QStringLiteral("L'option %1 doit être suivie du dossier du programme.")
                                  .arg(QLatin1String(kProgramFolderOption));
        return choice;
    }
    // A variable holding only blanks counts as unset.
    if (requested.isEmpty())
        requested = environmentValue.trimmed();
    if (requested.isEmpty()) {
        useUserFolder(choice, userFolder);
        return choice;
    }

    const QFileInfo info(requested);
    if (!info.exists() || !info.isDir()) {
        choice.errorMessage =
            QStringLiteral("Le dossier du programme « %1 » n'existe pas.").arg(requested);
        return choice;
    }
    choice.folder = cleanFolder(info.absoluteFilePath());
    choice.overridden = true;
    return choice;
}

ProgramFolderChoice resolveProgramFolder()
{
    // The application object must exist by now: arguments() and applicationDirPath() depend on it.
    return resolveProgramFolder(QCoreApplication::arguments(),
                                qEnvironmentVariable(kProgramFolderVariable),
                                QCoreApplication::applicationDirPath(),
                                userProgramFolder(qEnvironmentVariable("XDG_DATA_HOME"),
                                                  QDir::homePath()));
}

QStringList withoutProgramFolderOption(const QStringList& arguments)
{
    const QString option = QLatin1String(kProgramFolderOption);
    const QString prefix = option + QLatin1Char('=');
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == option) {
            // Pairs option and value as folderFromArguments does: "prog --dossier /a -x" becomes
            // "prog -x". When the option comes last, the index just passes the end and the loop
            // stops.
            ++i;  // its value too
            continue;
        }
        if (arguments.at(i).startsWith(prefix))
            continue;
        kept.append(arguments.at(i));
    }
    return kept;
}

}  // namespace tess
