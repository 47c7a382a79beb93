// libTessalineImpression.so: the printing of the patient's page to the
// desktop's default printer (see impressionmodule.h).

#include "calculators/calobs/impressionmodule.h"
#include "calculators/calobs/impressionparsource.h"
#include "calculators/calobs/sourceimprimantesysteme.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tess::calobs::Impression* tessaline_impression_creer(int version, tess::Platform* platform)
{
    if (version != tess::calobs::impressionmodule::kVersion || !platform)
        return nullptr;
    return new tess::calobs::ImpressionParSource(*platform,
                                                 std::make_unique<tess::calobs::SourceImprimanteSysteme>());
}
