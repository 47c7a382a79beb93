/*
 * Looks the entry point up by symbol and takes ownership of the object it makes; a symbol not
 * found or a creator that refuses gives null.
 */
#include "calculators/calobs/impressionmodule.h"

#include "platform/platform.h"
#include "platform/programmodule.h"

namespace tess::calobs::impressionmodule {

std::unique_ptr<Impression> charger(Platform& platform)
{
    const auto creer =
        moduleFunction<CreateFunction>(platform.moduleFile(QLatin1String(kFileName)), kCreateSymbol);
    if (!creer)
        return nullptr;
    return std::unique_ptr<Impression>(creer(kVersion, &platform));
}

}  // namespace tess::calobs::impressionmodule
