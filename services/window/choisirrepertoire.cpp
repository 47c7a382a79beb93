/*
 * Turns the platform's folder choice into a prefix to which a file name can be appended directly;
 * "/" stays "/".
 */
#include "services/window/choisirrepertoire.h"

#include "platform/platform.h"

namespace tess {

QString ChoisirRepertoire(Platform& platform, const QString& prompt)
{
    const std::optional<QString> folder = platform.chooseFolder(prompt);
    if (!folder || folder->isEmpty())
        return {};
    return folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/');
}

}  // namespace tess
