/*
 * Loads a library on demand and resolves one symbol, setting the no-unload hint before load() so
 * that it takes effect.
 */
#include "platform/programmodule.h"

#include <QFile>
#include <QLibrary>

namespace tess {

QFunctionPointer moduleEntry(const QString& path, const char* symbol)
{
    if (path.isEmpty() || !QFile::exists(path))
        return nullptr;
    QLibrary module(path);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load())
        return nullptr;
    return module.resolve(symbol);
}

}  // namespace tess
