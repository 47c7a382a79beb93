#pragma once
// Draws the patient's page (calculators/calobs/pagepatiente.h) on a paint
// device (a printer, a PDF file) and measures lines in that device's fonts.

#include "calculators/calobs/pagepatiente.h"

#include <vector>

class QFont;
class QPainter;
class QPaintDevice;

namespace tess::calobs {

class PeintrePage {
public:
    explicit PeintrePage(const QPaintDevice& device);

    int hauteurLigneTwips(const PolicePage& police) const;
    int hauteurImprimableTwips() const;
    // The painter must be active on the device given at construction.
    void peindre(QPainter& painter, const std::vector<TextePage>& textes) const;

    static QFont police(const PolicePage& police);

private:
    const QPaintDevice& m_device;
};

}  // namespace tess::calobs
