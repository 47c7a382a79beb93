#pragma once
// The printing of the patient's page to the printer a SourceImprimante
// gives: the desktop's default printer in the module, a PDF file or a
// failing printer in the tests. Each print starts afresh, as a click on
// "Imprimer" always has.

#include "calculators/calobs/impression.h"
#include "calculators/calobs/sourceimprimante.h"

#include <memory>

namespace tess {
class Platform;
}

namespace tess::calobs {

class ImpressionParSource : public Impression {
public:
    ImpressionParSource(Platform& platform, std::unique_ptr<SourceImprimante> source);
    ~ImpressionParSource() override;

    IssueImpression imprimer(const QStringList& lignesCalendrier, const Praticien& praticien,
                             const QDateTime& maintenant) override;

private:
    Platform& m_platform;
    std::unique_ptr<SourceImprimante> m_source;
};

}  // namespace tess::calobs
