#pragma once
// Prints the patient's page on the default printer. Without a printer the
// page can be saved as a PDF file instead; every failure is told to the
// user in French and leaves the window as it was. The PDF is written beside
// the file chosen and put in its place only once complete, so a full disk
// never leaves a truncated file nor loses the one it was to replace.

#include "calculators/calobs/impression.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace tess {
class Platform;
}

namespace tess::calobs {

class SourceImprimante;

class ImpressionPatiente {
public:
    using Issue = IssueImpression;

    ImpressionPatiente(Platform& platform, SourceImprimante& imprimantes);

    Issue imprimer(const QStringList& lignesCalendrier, const Praticien& praticien, const QDateTime& maintenant);

    // The messages shown to the user.
    static const QString kCalendrierAbsent;
    static const QString kImpressionAnnulee;
    static const QString kProposePdf;
    static const QString kTitreChoixPdf;
    static const QString kFiltrePdf;
    static const QString kPdfEnregistre;  // followed by the file's path
    static const QString kRemplacerPdf;   // %1: the file's path
    static const QString kPdfNonEnregistre;  // %1: the file's path

private:
    std::unique_ptr<QPrinter> imprimanteOuPdf(bool& versPdf);
    bool remplacerPdf(const QString& temporaire, const QString& cible);
    std::optional<QString> fichierPdf();
    bool peindre(QPrinter& printer, const QStringList& lignes, const Praticien& praticien, const QDateTime& maintenant);
    Issue annuler();

    Platform& m_platform;
    SourceImprimante& m_imprimantes;
    QString m_fichierPdf;  // the file chosen; the printer writes a temporary beside it
    bool m_echecDejaDit = false;  // the user has been told why nothing was printed
};

}  // namespace tess::calobs
