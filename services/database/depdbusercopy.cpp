/*
 * Decides from a few header bytes whether the user's database copy differs from the shipped one,
 * and has the module merge them only then. The stamps are compared for equality, not order, so a
 * shipped file with a lower stamp also triggers the merge. A failed merge ends in one message box
 * and the Failed result.
 */
#include "services/database/depdbusercopy.h"

#include "platform/platform.h"
#include "platform/programmodule.h"
#include "services/database/depdbmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tess::depdb {

std::optional<qint32> databaseStamp(const QString& path)
{
    // The header: "SQLite format 3\0", then user_version, big-endian, at 60.
    constexpr qint64 kVersionOffset = 60;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(kVersionOffset + 4);
    // The literal's explicit final zero is part of the comparison, making 16 bytes; a file under
    // 64 bytes has no complete stamp and is rejected.
    if (header.size() < kVersionOffset + 4 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return std::nullopt;
    quint32 version = 0;
    // The most significant byte comes first: 00 01 02 03 gives 66051. Shifting is done unsigned,
    // and a set top bit makes the returned stamp negative.
    for (int i = 0; i < 4; ++i)
        version = (version << 8) | quint8(header[kVersionOffset + i]);
    return qint32(version);
}

CopyUpgrade upgradeUserCopy(Platform& platform, const QString& sharedFolder)
{
    if (sharedFolder.isEmpty())
        return CopyUpgrade::NotNeeded;
    const QString shipped = QDir(sharedFolder).filePath(QLatin1String(kFileName));
    const QString copy = platform.programFile(QLatin1String(kFileName));
    const std::optional<qint32> shippedStamp = databaseStamp(shipped);
    // A copy that exists but has no readable stamp compares as different, so it goes on to the
    // upgrade instead of passing for up to date.
    if (!shippedStamp || !QFileInfo::exists(copy) || databaseStamp(copy) == shippedStamp)
        return CopyUpgrade::NotNeeded;

    QString error;
    const auto upgrade = moduleFunction<module::UpgradeFunction>(
        platform.moduleFile(QLatin1String(kModuleFileName)), module::kUpgradeSymbol);
    if (!upgrade)
        error = QStringLiteral("module %1 introuvable").arg(QLatin1String(kModuleFileName));
    else if (upgrade(module::kVersion, &copy, &shipped, &error))
        return CopyUpgrade::Done;
    platform.messageBox(
        QStringLiteral("Votre base de données « %1 » n'a pas pu être mise à jour avec celle de la nouvelle "
                       "version du programme.\n\nElle reste telle quelle, avec vos propres examens de "
                       "biologie ; les valeurs de référence livrées depuis n'y figurent pas.\n\n(%2)")
            .arg(copy, error),
        MessageButtons::Ok, MessageIcon::Warning);
    return CopyUpgrade::Failed;
}

}  // namespace tess::depdb
