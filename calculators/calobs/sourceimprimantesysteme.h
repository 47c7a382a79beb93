#pragma once
// The default printer of the desktop (CUPS), as Qt Print Support sees it.

#include "calculators/calobs/sourceimprimante.h"

namespace tess::calobs {

class SourceImprimanteSysteme : public SourceImprimante {
public:
    std::unique_ptr<QPrinter> imprimanteParDefaut() override;
};

}  // namespace tess::calobs
