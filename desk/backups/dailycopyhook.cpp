#include "desk/backups/dailycopyhook.h"

#include "desk/backups/dailycopies.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"

#include <set>
#include <string>

namespace tess::backups {
namespace {

// Program folders whose failed copy was told: the sticky notes and the
// personal notes share it, so that the user hears it once, not once per window.
bool firstFailureFor(const std::string& folder)
{
    static std::set<std::string> told;
    return told.insert(folder).second;
}

}  // namespace

// Says only what the missing copy changes: a file held unread at start is
// told apart, with what it will not save.
QString copyFailedMessage(const QString& reason)
{
    return QStringLiteral("La copie de sauvegarde du jour des notes n'a pas pu être faite dans le dossier "
                          "« %1 » (%2).\n\nL'enregistrement de vos notes n'en dépend pas : seule leur copie "
                          "de secours manque. Ce message ne sera pas répété.")
        .arg(QString::fromLatin1(FolderName), reason);
}

std::function<void()> dailyCopyHook(Platform& platform)
{
    return [&platform] {
        const std::filesystem::path folder = toStdPath(platform.programFolder());
        const Result copied = takeDailyCopy(folder, toCalendarDay(platform.today()));
        if (!copied && firstFailureFor(folder.string()))
            platform.messageBox(copyFailedMessage(QString::fromStdString(copied.error)), MessageButtons::Ok,
                                MessageIcon::Warning);
    };
}

}  // namespace tess::backups
