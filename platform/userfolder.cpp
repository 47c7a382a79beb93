/*
 * Finds the shipped files of an installed copy and fills a user's own folder from them.
 * installedDataFolder locates the source, userProgramFolder names the destination, and
 * seedUserFolder goes through the source, linking most items and copying those the user may
 * change. Names already present are kept, so seeding can run again and adds only what is missing.
 */
#include "platform/userfolder.h"

#include "common/atomicfile.h"
#include "platform/stdconversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace tess {

namespace {

// Far above the shipped database (a few hundred kilobytes).
constexpr std::size_t kCopyLimit = 64 * 1024 * 1024;

bool linksTo(const QFileInfo& entry, const QString& shipped)
{
    // Canonical paths resolve links and "..", so a relative and an absolute link to one file
    // compare equal. A broken link has an empty canonical path, which never equals that of an
    // existing shipped file.
    return entry.isSymLink() &&
           QFileInfo(entry.symLinkTarget()).canonicalFilePath() == QFileInfo(shipped).canonicalFilePath();
}

// The shipped file written whole under a scratch name, then renamed over
// `target`: the rename replaces a link found there, never what it points to.
bool copyShippedFile(const QString& shipped, const QString& target)
{
    const files::ReadResult read = files::readWholeFile(toStdPath(shipped), kCopyLimit);
    if (!read.whole())
        return false;
    // Beside the target (Dep.db.copie for Dep.db), so that the rename stays within one folder.
    const std::filesystem::path scratch = toStdPath(target + QStringLiteral(".copie"));
    std::error_code error;
    // Clears what an interrupted run may have left. Its error is ignored: the rename below sets
    // `error` afresh.
    std::filesystem::remove(scratch, error);
    if (!files::writeFileAtomically(scratch, read.bytes))
        return false;
    std::filesystem::rename(scratch, toStdPath(target), error);
    if (error) {
        std::filesystem::remove(scratch, error);
        return false;
    }
    return true;
}

}  // namespace

QString installedDataFolder(const QString& executableFolder)
{
    // QDir takes an empty path as the current directory, which would make the answer depend on
    // where the program was started.
    if (executableFolder.isEmpty())
        return {};
    // From /usr/lib/tessaline this gives /usr/share/tessaline once cleaned.
    const QFileInfo shared(QDir(executableFolder).filePath(QLatin1String(kInstalledDataFromExecutables)));
    if (!shared.isDir())
        return {};
    return QDir::cleanPath(shared.absoluteFilePath());
}

QString userProgramFolder(const QString& dataHome, const QString& home)
{
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const QString base = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)
                             ? dataHome
                             : QDir(home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QLatin1String(kUserFolderName)));
}

UserFolderSeeding seedUserFolder(const QString& sharedFolder, const QString& userFolder)
{
    UserFolderSeeding seeding;
    if (!QDir().mkpath(userFolder)) {
        seeding.errorMessage =
            QStringLiteral("Le dossier personnel « %1 » ne peut pas être créé.").arg(userFolder);
        return seeding;
    }
    const QDir shared(sharedFolder);
    const QDir user(userFolder);
    const QStringList names =
        shared.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString target = user.filePath(name);
        const QString source = shared.filePath(name);
        const bool copied = itemsCopiedIntoUserFolder().contains(name);
        // exists() follows links: a broken link is seen through isSymLink.
        const QFileInfo existing(target);
        // An existing name is skipped, with one exception: an item to be copied that is still a
        // link to its shipped file goes on and is replaced.
        if ((existing.exists() || existing.isSymLink()) && !(copied && linksTo(existing, source)))
            continue;
        if (copied ? !copyShippedFile(source, target) : !QFile::link(source, target)) {
            seeding.errorMessage =
                QStringLiteral("« %1 » ne peut pas être placé dans le dossier personnel « %2 ».")
                    .arg(name, userFolder);
            // Stops at the first failure. `added` keeps the items already placed, and a later call
            // skips them and resumes here.
            return seeding;
        }
        seeding.added.append(name);
    }
    return seeding;
}

}  // namespace tess
