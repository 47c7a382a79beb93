/*
 * Forwards each print to a new ImpressionPatiente built on the stored platform and source, so a
 * chosen PDF path or failure flag from one print cannot reach the next. The source is owned here
 * and lent by reference.
 */
#include "calculators/calobs/impressionparsource.h"

#include "calculators/calobs/impressionpatiente.h"

#include <QPrinter>

namespace tess::calobs {

ImpressionParSource::ImpressionParSource(Platform& platform, std::unique_ptr<SourceImprimante> source)
    : m_platform(platform), m_source(std::move(source))
{
}

ImpressionParSource::~ImpressionParSource() = default;

IssueImpression ImpressionParSource::imprimer(const QStringList& lignesCalendrier, const Praticien& praticien,
                                              const QDateTime& maintenant)
{
    return ImpressionPatiente(m_platform, *m_source).imprimer(lignesCalendrier, praticien, maintenant);
}

}  // namespace tess::calobs
