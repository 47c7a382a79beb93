#pragma once
// The modules beside the executables (libTessalineSon.so, the printing and
// Dep.db modules): libraries that only some windows need, loaded at their
// first use so that start-up does not pay for them. Once loaded a module
// stays until the process ends: unloading Qt libraries that may still own
// objects or threads is not safe.

#include <QFunctionPointer>
#include <QString>

namespace tess {

// The entry point `symbol` of the module file `path`; nullptr when the file
// is missing, does not load, or lacks the symbol.
QFunctionPointer moduleEntry(const QString& path, const char* symbol);

// The same, as the entry point's own function type.
template <typename Function>
Function moduleFunction(const QString& path, const char* symbol)
{
    return reinterpret_cast<Function>(moduleEntry(path, symbol));
}

}  // namespace tess
