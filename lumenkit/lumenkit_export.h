#pragma once
// Symbol visibility of libLumenkit.so: the library builds with
// LUMENKIT_LIBRARY defined and exports; its users import.

#include <QtCore/qglobal.h>

#if defined(LUMENKIT_LIBRARY)
#define LUMENKIT_EXPORT Q_DECL_EXPORT
#else
#define LUMENKIT_EXPORT Q_DECL_IMPORT
#endif
