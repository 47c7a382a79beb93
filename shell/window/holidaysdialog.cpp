#include "shell/window/holidaysdialog.h"

#include "platform/platform.h"
#include "shell/holidays/holidays.h"

namespace tess {

void showHolidaysList(Platform& platform)
{
    const QString thisYear = QStringLiteral("%1").arg(platform.today().year(), 4, 10, QLatin1Char('0'));
    const auto answer = platform.inputBox(QStringLiteral("Pour l'année ?"),
                                          QStringLiteral("Jours fériés"), thisYear);
    // A cancel, an empty answer, a wrong length or four characters that are
    // no year: no list.
    if (!answer || answer->size() != 4)
        return;
    const auto message = holidays::holidaysMessage(answer->toStdString());
    if (!message)
        return;
    platform.messageBox(QString::fromStdString(*message), MessageButtons::Ok, MessageIcon::None);
}

}  // namespace tess
