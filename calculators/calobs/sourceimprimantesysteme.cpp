/*
 * Opens the desktop's default printer at high resolution; no default printer, or one Qt finds
 * invalid, gives null, which leads the caller to offer a PDF.
 */
#include "calculators/calobs/sourceimprimantesysteme.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tess::calobs {

std::unique_ptr<QPrinter> SourceImprimanteSysteme::imprimanteParDefaut()
{
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (defaut.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
    if (!printer->isValid()) return nullptr;
    return printer;
}

}  // namespace tess::calobs
