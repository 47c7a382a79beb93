/*
 * Runs one print from start to end: it refuses an empty calendar, obtains a printer, paints the
 * page on it and tells the user of a failure or a saved PDF. Paper and PDF share the same
 * painting, but a PDF is first painted into a temporary file, then checked and moved onto the
 * chosen name. imprimanteOuPdf leaves two results in members for imprimer to read, the chosen path
 * and whether a failure was already announced, so it has to run before either is used.
 */
#include "calculators/calobs/impressionpatiente.h"

#include "calculators/calobs/pagepatiente.h"
#include "calculators/calobs/peintrepage.h"
#include "calculators/calobs/sourceimprimante.h"
#include "common/atomicfile.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace tess::calobs {

const QString ImpressionPatiente::kCalendrierAbsent = QStringLiteral("Le calendrier n'est pas affiché à l'écran !");
const QString ImpressionPatiente::kImpressionAnnulee = QStringLiteral("Impression annulée !");
const QString ImpressionPatiente::kProposePdf =
    QStringLiteral("Aucune imprimante n'est configurée sur cet ordinateur.\n\n"
                   "Voulez-vous enregistrer le calendrier dans un fichier PDF ?");
const QString ImpressionPatiente::kTitreChoixPdf = QStringLiteral("Enregistrer le calendrier en PDF");
const QString ImpressionPatiente::kFiltrePdf = QStringLiteral("Document PDF (*.pdf)");
const QString ImpressionPatiente::kPdfEnregistre = QStringLiteral("Le calendrier a été enregistré dans le fichier :\n");
const QString ImpressionPatiente::kPdfNonEnregistre =
    QStringLiteral("Le calendrier n'a pas pu être enregistré dans le fichier :\n%1\n\n"
                   "Le disque est peut-être plein ou protégé en écriture. Aucun fichier n'a été modifié.");
const QString ImpressionPatiente::kRemplacerPdf =
    QStringLiteral("Le fichier %1 existe déjà.\n\nVoulez-vous le remplacer ?");

namespace {

// A PDF page keeps the unprintable edge of an ordinary office printer
// (a quarter of an inch), so the page reads the same on paper and on screen.
constexpr double kMargePdfMillimetres = 6.35;

}  // namespace

ImpressionPatiente::ImpressionPatiente(Platform& platform, SourceImprimante& imprimantes)
    : m_platform(platform), m_imprimantes(imprimantes)
{
}

// A page sent to paper is the only outcome reported by the return value alone; the others also
// show a message box.
ImpressionPatiente::Issue ImpressionPatiente::imprimer(const QStringList& lignesCalendrier, const Praticien& praticien,
                                                       const QDateTime& maintenant)
{
    // Checked before looking for a printer: with nothing to print, the
    // missing calendar is what the user needs to hear about.
    if (lignesCalendrier.isEmpty()) {
        m_platform.messageBox(kCalendrierAbsent, MessageButtons::Ok, MessageIcon::Information);
        return Issue::CalendrierAbsent;
    }

    bool versPdf = false;
    // Cleared for each print, or a failure told during an earlier call would silence the message
    // of this one.
    m_echecDejaDit = false;
    std::unique_ptr<QPrinter> printer = imprimanteOuPdf(versPdf);
    // A null printer has two causes: the user declined the PDF or its name, which annuler() still
    // has to announce, or the temporary file could not be made, which has already been told.
    if (!printer) return m_echecDejaDit ? Issue::Annulee : annuler();
    if (!versPdf) {
        if (!printer->setPageSize(QPageSize(QPageSize::A4))) return annuler();
        if (!peindre(*printer, lignesCalendrier, praticien, maintenant)) return annuler();
        return Issue::Imprimee;
    }

    // The printer's output name is the temporary file, not the user's choice; it is read now
    // because the printer is destroyed before the file is checked.
    const QString temporaire = printer->outputFileName();
    const bool peinte = printer->setPageSize(QPageSize(QPageSize::A4)) &&
                        peindre(*printer, lignesCalendrier, praticien, maintenant);
    printer.reset();  // the PDF file is closed
    // remplacerPdf runs only after a complete painting, so a failed one never reaches the chosen
    // file; either failure removes the temporary file and gives the same message.
    if (!peinte || !remplacerPdf(temporaire, m_fichierPdf)) {
        QFile::remove(temporaire);
        m_platform.messageBox(kPdfNonEnregistre.arg(QDir::toNativeSeparators(m_fichierPdf)), MessageButtons::Ok,
                              MessageIcon::Warning);
        return Issue::Annulee;
    }
    m_platform.messageBox(kPdfEnregistre + QDir::toNativeSeparators(m_fichierPdf), MessageButtons::Ok,
                          MessageIcon::Information);
    return Issue::EnregistreeEnPdf;
}

ImpressionPatiente::Issue ImpressionPatiente::annuler()
{
    m_platform.messageBox(kImpressionAnnulee, MessageButtons::Ok, MessageIcon::Warning);
    return Issue::Annulee;
}

std::unique_ptr<QPrinter> ImpressionPatiente::imprimanteOuPdf(bool& versPdf)
{
    versPdf = false;
    if (std::unique_ptr<QPrinter> printer = m_imprimantes.imprimanteParDefaut()) return printer;

    if (m_platform.messageBox(kProposePdf, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return nullptr;
    const std::optional<QString> fichier = fichierPdf();
    if (!fichier) return nullptr;
    m_fichierPdf = QFileInfo(*fichier).absoluteFilePath();

    // The page goes to a temporary file beside the one chosen (same disk,
    // so that putting it in place is a rename).
    std::string erreur;
    const auto temporaire =
        files::createTemporaryBeside(tess::toStdPath(m_fichierPdf), erreur);
    if (!temporaire) {
        m_platform.messageBox(kPdfNonEnregistre.arg(QDir::toNativeSeparators(m_fichierPdf)), MessageButtons::Ok,
                              MessageIcon::Warning);
        // Read by imprimer, which then does not add "Impression annulée !" to the failure just
        // shown.
        m_echecDejaDit = true;
        return nullptr;
    }

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QFile::decodeName(temporaire->c_str()));
    printer->setPageMargins(QMarginsF(kMargePdfMillimetres, kMargePdfMillimetres, kMargePdfMillimetres,
                                      kMargePdfMillimetres),
                            QPageLayout::Millimeter);
    versPdf = true;
    return printer;
}

std::optional<QString> ImpressionPatiente::fichierPdf()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(dossier).exists()) dossier = QDir::homePath();
    const QString propose = QDir(dossier).filePath(QStringLiteral("Calendrier obstétrical.pdf"));
    std::optional<QString> fichier = m_platform.saveFileName(kTitreChoixPdf, kFiltrePdf, propose);
    // A chooser closed without a name and a name made of blanks both count as declining.
    if (!fichier || fichier->trimmed().isEmpty()) return std::nullopt;

    // The chooser has asked about replacing the name it returned; a name we
    // complete ourselves is asked about here.
    if (QFileInfo(*fichier).suffix().isEmpty()) {
        *fichier += QStringLiteral(".pdf");
        if (QFileInfo::exists(*fichier) &&
            m_platform.messageBox(kRemplacerPdf.arg(QDir::toNativeSeparators(*fichier)), MessageButtons::YesNo,
                                  MessageIcon::Question) != MessageAnswer::Yes)
            return std::nullopt;
    }
    return fichier;
}

// A PDF that the disk cut short lacks its end: the file is put in place
// only when it ends with the end-of-file marker.
bool ImpressionPatiente::remplacerPdf(const QString& temporaire, const QString& cible)
{
    QFile fichier(temporaire);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() < 16) return false;
    // Sixteen bytes leave room for a line break after the five-character marker; the size test
    // above keeps the position from going below zero.
    fichier.seek(fichier.size() - 16);
    if (!fichier.read(16).contains("%%EOF")) return false;
    fichier.close();
    return bool(files::commitTemporary(tess::toStdPath(temporaire),
                                       tess::toStdPath(cible)));
}

// Paints the page and reports whether it got through to the end. The caller sets the page size
// beforehand, because the layout is measured from the printer as it stands.
bool ImpressionPatiente::peindre(QPrinter& printer, const QStringList& lignes, const Praticien& praticien,
                                 const QDateTime& maintenant)
{
    printer.setDocName(QStringLiteral("Calendrier obstétrical"));
    printer.setFullPage(false);  // positions count from the printable area

    QPainter painter;
    if (!painter.begin(&printer)) return false;

    const PeintrePage peintre(printer);
    DonneesPage donnees;
    for (const QString& ligne : lignes) donnees.lignesCalendrier.push_back(ligne.toStdString());
    donnees.nomPraticien = praticien.nom.toStdString();
    donnees.communePraticien = praticien.commune.toStdString();
    donnees.dateImpression = tess::toCalendarDay(maintenant.date());
    // Integer division drops the milliseconds: 52245678 ms becomes 52245 s, printed as 14:30:45.
    donnees.heureImpression = std::chrono::seconds{maintenant.time().msecsSinceStartOfDay() / 1000};
    // Relies on setFullPage(false) above: the height is then that of the printable area, from
    // which the footer is placed.
    donnees.hauteurImprimableTwips = peintre.hauteurImprimableTwips();

    // The layout knows no printer, so it gets its line heights through this callback, from the
    // same PeintrePage that draws the texts.
    const auto mesure = [&peintre](const PolicePage& police) { return peintre.hauteurLigneTwips(police); };
    peintre.peindre(painter, composePagePatiente(donnees, mesure));

    const bool termine = painter.end();
    // The painter can end normally although the job failed or was aborted, so the printer's state
    // is read once painting is over.
    return termine && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace tess::calobs
