/*
 * Builds the command that starts this program again, and writes or removes it as a session entry
 * through the platform. The title serves as both the entry's key and its displayed name.
 */
#include "services/window/demarrageauto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/programfolder.h"

namespace tess {

LauncherEntry entreeDuProgramme(const Platform& platform, const QString& name,
                                const QStringList& arguments)
{
    LauncherEntry entry;
    entry.name = name;
    entry.program = QCoreApplication::applicationFilePath();
    entry.arguments = arguments;
    // Both paths are cleaned before they are compared, so that a trailing "/" or a ".." does not
    // make one folder look like two and add a needless option.
    const QString executableFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QString programFolder = QDir::cleanPath(platform.programFolder());
    if (!programFolder.isEmpty() && programFolder != executableFolder)
        entry.arguments << QLatin1String(kProgramFolderOption) << programFolder;
    entry.workingFolder = programFolder;
    entry.comment = QStringLiteral("Tessaline pour le Médecin Généraliste");
    return entry;
}

bool EcritDemarrageAuto(Platform& platform, const QString& title)
{
    return platform.setAutostart(title, entreeDuProgramme(platform, title, {QStringLiteral("auto")}));
}

void SupprimeDemarrageAuto(Platform& platform, const QString& title)
{
    platform.removeAutostart(title);
    platform.removeAutostart(title + QLatin1Char('1'));
}

}  // namespace tess
