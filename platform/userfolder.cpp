#include "platform/userfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tess {

QString installedDataFolder(const QString& executableFolder)
{
    if (executableFolder.isEmpty())
        return {};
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
        // exists() follows links: a broken link is seen through symLinkTarget.
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        if (!QFile::link(shared.filePath(name), target)) {
            seeding.errorMessage =
                QStringLiteral("« %1 » ne peut pas être placé dans le dossier personnel « %2 ».")
                    .arg(name, userFolder);
            return seeding;
        }
        seeding.added.append(name);
    }
    return seeding;
}

}  // namespace tess
