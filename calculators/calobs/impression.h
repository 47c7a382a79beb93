#pragma once
// Printing the patient's page, as the window sees it. The printing itself
// (ImpressionPatiente, with Qt Print Support) is in the module
// libTessalineImpression.so, loaded at the first "Imprimer"
// (impressionmodule.h), so that no program loads Qt Print Support at
// start-up.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tess::calobs {

struct Praticien {
    QString nom;
    QString commune;
};

enum class IssueImpression {
    Imprimee,          // sent to the default printer
    EnregistreeEnPdf,  // no printer: written to the PDF file chosen
    CalendrierAbsent,  // nothing computed, nothing printed
    Annulee,           // refused by the user or failed: "Impression annulée !"
};

class Impression {
public:
    virtual ~Impression() = default;
    // Prints the lines of the calendar shown, with what the dialogues of
    // the way need (printer or PDF) asked and told through the platform.
    virtual IssueImpression imprimer(const QStringList& lignesCalendrier, const Praticien& praticien,
                                     const QDateTime& maintenant) = 0;
};

}  // namespace tess::calobs
