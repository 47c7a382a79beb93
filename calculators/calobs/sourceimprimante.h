#pragma once
// Where the patient's page goes: the desktop's default printer in the
// program, a PDF file or a failing printer in the tests.

#include <memory>

class QPrinter;

namespace tess::calobs {

class SourceImprimante {
public:
    virtual ~SourceImprimante() = default;
    // The default printer, ready to receive a page; nullptr when none is
    // configured.
    virtual std::unique_ptr<QPrinter> imprimanteParDefaut() = 0;
};

}  // namespace tess::calobs
