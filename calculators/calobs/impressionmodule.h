#pragma once
// The entry point of libTessalineImpression.so, the module beside the
// programs that prints the patient's page (Qt Print Support and the
// desktop's printers). The window loads it at the first "Imprimer" only.
// Program and module come from the same build: a C++ object crosses, made
// by the module and used through the Impression interface.

#include "calculators/calobs/impression.h"

#include <memory>

namespace tess {
class Platform;
}

namespace tess::calobs::impressionmodule {

// The module's file name, in the folder of the executables.
inline constexpr char kFileName[] = "libTessalineImpression.so";

// Raised whenever the entry point or the Impression interface changes; a
// module of another version refuses to open.
inline constexpr int kVersion = 1;

// Impression* tessaline_impression_creer(int version, Platform* platform)
//   The printing to the desktop's default printer (a PDF file when there is
//   none), asking and telling through `platform`; null when `version` is
//   not the module's. The caller deletes it.
inline constexpr char kCreateSymbol[] = "tessaline_impression_creer";
using CreateFunction = Impression* (*)(int version, Platform* platform);

// The module's printing, or null when the module is missing or of another
// version.
std::unique_ptr<Impression> charger(Platform& platform);

}  // namespace tess::calobs::impressionmodule
