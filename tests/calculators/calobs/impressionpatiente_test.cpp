// The patient's page, printed to PDF files and read back with poppler:
// what happens with a printer, without one, and when printing fails.

#include "calculators/calobs/calculcalendrier.h"
#include "calculators/calobs/impressionpatiente.h"
#include "calculators/calobs/sourceimprimante.h"
#include "pdflecture.h"
#include "platform/scriptedplatform.h"
#include "tests/common/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace tess::calobs;
using tess::MessageAnswer;
using tess::ScriptedPlatform;
using tess::calobs::test::TextePdf;

namespace {

// Stands for the desktop's default printer: none, one that writes a PDF
// file, or one that cannot open its output.
class SourceFictive : public SourceImprimante {
public:
    // Aucune returns no printer at all; EnPanne returns one that exists but whose output file lies
    // in a folder that does not.
    enum class Mode { Aucune, Pdf, EnPanne };

    Mode mode = Mode::Pdf;
    QString fichier;
    // 6.35 mm is a quarter of an inch, or 18 points, on each side. Tests change one side to see
    // which positions follow it.
    QMarginsF margesMillimetres{6.35, 6.35, 6.35, 6.35};
    // Counts the requests for a printer, so that issues() can check that none is made when there
    // is no calendar to print.
    int appels = 0;

    std::unique_ptr<QPrinter> imprimanteParDefaut() override
    {
        // Counted before the mode is examined, so a request that finds no printer counts too.
        ++appels;
        if (mode == Mode::Aucune) return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(mode == Mode::EnPanne ? QStringLiteral("/dossier/introuvable/page.pdf") : fichier);
        printer->setPageMargins(margesMillimetres, QPageLayout::Millimeter);
        return printer;
    }
};

// Print lines of the real calculation, not a copied text: DDR 01/01/2013, consultation on
// 16/02/2013.
QStringList lignesExemple()
{
    using namespace std::chrono;
    const auto c = CalculCalendrier(year_month_day{year{2013}, month{1}, day{1}},
                                    year_month_day{year{2013}, month{2}, day{16}});
    QStringList lignes;
    for (const std::string& l : c.lignesImpression) lignes << QString::fromStdString(l);
    return lignes;
}

const Praticien kPraticien{QStringLiteral("MARTIN Jean"), QStringLiteral("Montélimar")};
// Hour, minute and second are single digits on purpose for the check: the page must read 09:05:07,
// with its zeros.
const QDateTime kMaintenant(QDate(2013, 2, 16), QTime(9, 5, 7));
constexpr double kPointsParMillimetre = 72.0 / 25.4;
// 297 mm at 72 / 25.4 points per millimetre, about 841.9 points.
constexpr double kHauteurA4Points = 297.0 * kPointsParMillimetre;

// Returns the first run of text that starts with debut, leading spaces ignored, or null. The
// pointer leads into the caller's list, which therefore has to outlive it.
const TextePdf* chercher(const QList<TextePdf>& textes, const QString& debut)
{
    for (const TextePdf& t : textes)
        if (t.texte.trimmed().startsWith(debut)) return &t;
    return nullptr;
}

}  // namespace

// QTest stores these enums in QVariant for its data columns, which needs them declared as
// metatypes before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(SourceFictive::Mode)
Q_DECLARE_METATYPE(ImpressionPatiente::Issue)

class ImpressionPatienteTest : public QObject {
    Q_OBJECT

private slots:
    void issues_data();
    void issues();
    void disquePleinLaisseLAncienPdf();
    void pageLueDansLOrdre();
    void policesEtPositions();
    void piedSuitLaHauteurDeLaPage_data();
    void piedSuitLaHauteurDeLaPage();

private:
    // Prints the example page through a working printer and returns the path of the PDF, or an
    // empty string if the outcome was not Imprimee.
    QString imprimerEnPdf(const QMarginsF& marges, const QString& nom);
    // A member, so that the files stay readable after imprimerEnPdf() returns; the directory goes
    // with the test object.
    QTemporaryDir m_dossier{"/tmp/calobs-pdf-XXXXXX"};
};

// Each row gives the situation (calendar, printer, the user's answers) and then what must follow:
// the outcome, the start of every message in order, and whether a file was written.
void ImpressionPatienteTest::issues_data()
{
    QTest::addColumn<bool>("avecCalendrier");
    QTest::addColumn<SourceFictive::Mode>("imprimante");
    QTest::addColumn<QList<int>>("reponses");         // MessageAnswer values, in order
    QTest::addColumn<QString>("fichierChoisi");       // "" for a cancelled chooser
    QTest::addColumn<ImpressionPatiente::Issue>("issue");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("fichierEcrit");

    const QString pdf = "choisi.pdf";
    const QString annule = ImpressionPatiente::kImpressionAnnulee;
    const QString propose = ImpressionPatiente::kProposePdf;
    using Mode = SourceFictive::Mode;
    using Issue = ImpressionPatiente::Issue;

    QTest::newRow("imprimante par défaut") << true << Mode::Pdf << QList<int>{} << QString() << Issue::Imprimee
                                            << QStringList{} << true;
    QTest::newRow("sans imprimante, PDF accepté")
        << true << Mode::Aucune << QList<int>{int(MessageAnswer::Yes)} << pdf << Issue::EnregistreeEnPdf
        << QStringList{propose, ImpressionPatiente::kPdfEnregistre} << true;
    // The chosen name has no suffix: the PDF must be written as "sans-extension.pdf" and the
    // message must give that completed name.
    QTest::newRow("sans imprimante, nom sans extension")
        << true << Mode::Aucune << QList<int>{int(MessageAnswer::Yes)} << QString("sans-extension")
        << Issue::EnregistreeEnPdf << QStringList{propose, ImpressionPatiente::kPdfEnregistre} << true;
    QTest::newRow("sans imprimante, PDF refusé") << true << Mode::Aucune << QList<int>{int(MessageAnswer::No)}
                                                 << QString() << Issue::Annulee << QStringList{propose, annule}
                                                 << false;
    QTest::newRow("sans imprimante, choix du fichier annulé")
        << true << Mode::Aucune << QList<int>{int(MessageAnswer::Yes)} << QString() << Issue::Annulee
        << QStringList{propose, annule} << false;
    // The first 40 characters are compared, since the full text also contains a place for the
    // file's path.
    QTest::newRow("sans imprimante, dossier introuvable")
        << true << Mode::Aucune << QList<int>{int(MessageAnswer::Yes)} << QString("/dossier/introuvable/x.pdf")
        << Issue::Annulee << QStringList{propose, ImpressionPatiente::kPdfNonEnregistre.left(40)} << false;
    // A printer that fails does not lead to the PDF offer: the single message says that printing
    // was cancelled.
    QTest::newRow("imprimante en panne") << true << Mode::EnPanne << QList<int>{} << QString() << Issue::Annulee
                                         << QStringList{annule} << false;
    // The printer works here, so the missing calendar alone explains the refusal.
    QTest::newRow("calendrier absent") << false << Mode::Pdf << QList<int>{} << QString() << Issue::CalendrierAbsent
                                       << QStringList{ImpressionPatiente::kCalendrierAbsent} << false;
}

void ImpressionPatienteTest::issues()
{
    QFETCH(bool, avecCalendrier);
    QFETCH(SourceFictive::Mode, imprimante);
    QFETCH(QList<int>, reponses);
    QFETCH(QString, fichierChoisi);
    QFETCH(ImpressionPatiente::Issue, issue);
    QFETCH(QStringList, messages);
    QFETCH(bool, fichierEcrit);

    QTemporaryDir dossier;
    ScriptedPlatform platform;
    SourceFictive source;
    source.mode = imprimante;
    source.fichier = dossier.filePath("imprimante.pdf");
    for (int r : reponses) platform.queueMessageAnswer(MessageAnswer(r));
    // Starts as the printer's own file and becomes the chosen PDF when the user accepts one. In
    // the rows that print nothing it names a file that must not exist.
    QString attendu = source.fichier;
    // A file is asked for after a Yes and not otherwise; queuing an answer in the other rows would
    // leave it unused and fail the count of pending answers.
    if (imprimante == SourceFictive::Mode::Aucune && !reponses.isEmpty() && reponses[0] == int(MessageAnswer::Yes)) {
        if (fichierChoisi.isEmpty()) {
            // No value stands for a chooser closed without a choice.
            platform.queueChooserAnswer(std::nullopt);
        } else {
            // Plain names go into this row's temporary directory; a path starting with "/" is
            // kept, for the folder that does not exist.
            const QString chemin = fichierChoisi.startsWith('/') ? fichierChoisi : dossier.filePath(fichierChoisi);
            platform.queueChooserAnswer(chemin);
            // The same rule as the one expected of the page: "choisi.pdf" is unchanged and
            // "sans-extension" gains ".pdf".
            attendu = QFileInfo(chemin).suffix().isEmpty() ? chemin + ".pdf" : chemin;
        }
    }

    ImpressionPatiente impression(platform, source);
    const QStringList lignes = avecCalendrier ? lignesExemple() : QStringList{};
    QCOMPARE(impression.imprimer(lignes, kPraticien, kMaintenant), issue);

    // The number is checked before the loop, which indexes the platform's messages by the expected
    // ones.
    QCOMPARE(int(platform.messages().size()), messages.size());
    for (int i = 0; i < messages.size(); ++i) QVERIFY2(platform.messages()[i].prompt.startsWith(messages[i]),
                                                       qPrintable(platform.messages()[i].prompt));
    // The message must end with the path really written, added suffix included.
    if (issue == ImpressionPatiente::Issue::EnregistreeEnPdf)
        QVERIFY(platform.messages().back().prompt.endsWith(attendu));
    // An empty file does not count as written.
    QCOMPARE(QFileInfo::exists(attendu) && QFileInfo(attendu).size() > 0, fichierEcrit);
    // Every prepared answer has been used, so each expected question was really put.
    QCOMPARE(platform.pendingAnswerCount(), 0);
    // The empty calendar is noticed before any printer is requested.
    if (!avecCalendrier) QCOMPARE(source.appels, 0);
}

// A full disk while the PDF is written: the user is told, and the PDF the
// user agreed to replace is still there, whole; no temporary file is left.
void ImpressionPatienteTest::disquePleinLaisseLAncienPdf()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("calendrier.pdf");
    {
        QFile ancien(chemin);
        QVERIFY(ancien.open(QIODevice::WriteOnly));
        // A short text that can be recognised byte for byte afterwards; the block closes the file
        // before printing starts.
        ancien.write("%PDF-1.4 ancien calendrier\n%%EOF\n");
    }
    ScriptedPlatform platform;
    SourceFictive source;
    source.mode = SourceFictive::Mode::Aucune;
    platform.queueMessageAnswer(MessageAnswer::Yes);
    platform.queueChooserAnswer(chemin);
    ImpressionPatiente impression(platform, source);
    // Declared outside the block so that the outcome outlives the size limit.
    ImpressionPatiente::Issue issue;
    {
        // The limit covers the printing and ends with the block, before the results are read. At
        // 2048 bytes, the new PDF cannot be written whole.
        FileSizeLimit limite(2048);
        // Without a limit in force the PDF would be written normally and the test would show
        // nothing about a full disk.
        QVERIFY(limite.active());
        issue = impression.imprimer(lignesExemple(), kPraticien, kMaintenant);
    }
    QCOMPARE(issue, ImpressionPatiente::Issue::Annulee);
    QVERIFY(!platform.messages().empty());
    QCOMPARE(platform.messages().back().prompt, ImpressionPatiente::kPdfNonEnregistre.arg(chemin));
    QFile relu(chemin);
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QCOMPARE(relu.readAll(), QByteArray("%PDF-1.4 ancien calendrier\n%%EOF\n"));
    // Hidden files are listed too, because a temporary file may have a name starting with a dot.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calendrier.pdf"});
}

QString ImpressionPatienteTest::imprimerEnPdf(const QMarginsF& marges, const QString& nom)
{
    ScriptedPlatform platform;
    SourceFictive source;
    source.fichier = m_dossier.filePath(nom);
    source.margesMillimetres = marges;
    ImpressionPatiente impression(platform, source);
    if (impression.imprimer(lignesExemple(), kPraticien, kMaintenant) != ImpressionPatiente::Issue::Imprimee)
        return {};
    return source.fichier;
}

void ImpressionPatienteTest::pageLueDansLOrdre()
{
    const QString pdf = imprimerEnPdf({6.35, 6.35, 6.35, 6.35}, "ordre.pdf");
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(tess::calobs::test::nombreDePages(pdf), 1);
    const QString texte = tess::calobs::test::texteMisEnPage(pdf);
    QVERIFY2(!texte.isEmpty(), "pdftotext n'a rien rendu");

    QStringList attendus{"DOCTEUR MARTIN Jean", "Montélimar", "LES DATES IMPORTANTES DE VOTRE MATERNITE"};
    // Empty calendar lines leave nothing to search for in the extracted text.
    for (const QString& ligne : lignesExemple())
        if (!ligne.trimmed().isEmpty()) attendus << ligne.trimmed();
    attendus << "Dates données à titre indicatif, à confronter à celles fournies par votre Caisse d'Allocations"
             << "-  Pensez à faire établir la déclaration de grossesse avant 3 mois"
             << "-  Réservez rapidement votre chambre dans la clinique de votre choix"
             << "-  Assurez-vous d'une bonne hygiène alimentaire et physique (pas de tabac !)"
             << "-  Faites pratiquer, par votre médecin, un examen clinique (et souvent biologique) mensuel"
             << "Imprimé le 16/02/2013 à 09:05:07";
    // pdftotext may widen the gaps between words; compare with single spaces.
    const auto simplifie = [](QString s) { return s.simplified(); };
    const QString lu = simplifie(texte);
    qsizetype depuis = 0;
    for (const QString& a : attendus) {
        // Each search starts after the beginning of the previous match, so a text that is present
        // but too high on the page is reported as missing.
        const qsizetype ou = lu.indexOf(simplifie(a), depuis);
        QVERIFY2(ou >= 0, qPrintable("absent ou hors d'ordre : " + a));
        depuis = ou + 1;
    }
}

void ImpressionPatienteTest::policesEtPositions()
{
    // Larger than the other margins, to show that the first line is placed from the printable area
    // and not from the edge of the paper.
    const double margeHaut = 10.0;
    const QString pdf = imprimerEnPdf({6.35, margeHaut, 6.35, 6.35}, "polices.pdf");
    QVERIFY(!pdf.isEmpty());
    const QList<TextePdf> textes = tess::calobs::test::textesAvecPolices(pdf);
    QVERIFY2(!textes.isEmpty(), "pdftohtml n'a rien rendu");

    struct Attendu {
        const char* debut;
        double taille;
        bool gras;
        bool italique;
    };
    // Listed from top to bottom: the loop also requires each text to be lower than the one before.
    const Attendu attendus[] = {
        {"DOCTEUR MARTIN Jean", 12, true, false},
        {"Montélimar", 12, false, true},
        {"LES DATES IMPORTANTES", 14, true, false},
        {"TERME :15/10/2013", 11, false, false},
        {"Dates données à titre indicatif", 10, true, true},
        {"-  Pensez à faire établir", 10, false, false},
        {"Imprimé le 16/02/2013", 8, false, false},
    };
    double hautPrecedent = 0;
    for (const Attendu& a : attendus) {
        const TextePdf* t = chercher(textes, a.debut);
        QVERIFY2(t, a.debut);
        // Sizes read back from the PDF may be slightly off, hence a tolerance of 0.6 point, still
        // less than the one point between 10 and 11.
        QVERIFY2(qAbs(t->taille - a.taille) < 0.6, qPrintable(QString("%1 : %2 pt").arg(a.debut).arg(t->taille)));
        // Bold may be reported by the markup or by the font's name alone; either one matching is
        // enough. Italic is treated the same way, with Oblique as a second name.
        QVERIFY2(t->gras == a.gras || t->police.contains("Bold") == a.gras, a.debut);
        QVERIFY2(t->italique == a.italique ||
                     (t->police.contains("Italic") || t->police.contains("Oblique")) == a.italique,
                 a.debut);
        QVERIFY2(t->haut > hautPrecedent, a.debut);  // printed from top to bottom
        hautPrecedent = t->haut;
    }

    // Left edges in twips from the printable area: 500, 2300, 2000, 1200, 0.
    const double margeGauche = 6.35 * kPointsParMillimetre;
    // Dereferences the result without a null test: the five starts used below were all found by
    // the loop above.
    const auto gauche = [&](const char* debut) { return chercher(textes, debut)->gauche - margeGauche; };
    // A point is 20 twips, so 500 twips are 25 points from the left margin; 2300, 2000 and 1200
    // give 115, 100 and 60.
    QVERIFY(qAbs(gauche("DOCTEUR") - 500 / 20.0) < 1.5);
    QVERIFY(qAbs(gauche("LES DATES") - 2300 / 20.0) < 1.5);
    QVERIFY(qAbs(gauche("TERME") - 2000 / 20.0) < 1.5);
    QVERIFY(qAbs(gauche("Dates données") - 1200 / 20.0) < 1.5);
    QVERIFY(gauche("Imprimé") < 12);  // two spaces before the words

    // Lines of one font follow one another at Arial's line height (1.15 of
    // the size, 253 twips at 11 points), even where the desktop substitutes
    // a font with taller lines.
    // From the first print line to the tenth: nine lines (tops are rounded
    // to whole points).
    const double neufLignes = chercher(textes, "Echo à 32 SA")->haut - chercher(textes, "Date des dernières")->haut;
    // 253 twips are 12.65 points, so nine lines take 113.85 points. The tolerance of 1.2 covers
    // the rounding of both tops.
    QVERIFY2(qAbs(neufLignes - 9 * 253 / 20.0) < 1.2, qPrintable(QString::number(neufLignes)));

    // The first line is one empty line below the top of the printable area.
    const double hautDocteur = chercher(textes, "DOCTEUR")->haut - margeHaut * kPointsParMillimetre;
    // An empty line at 12 points is about 13.8 points high (12 x 1.15), which falls inside the
    // range of 8 to 20.
    QVERIFY2(hautDocteur > 8 && hautDocteur < 20, qPrintable(QString::number(hautDocteur)));
}

void ImpressionPatienteTest::piedSuitLaHauteurDeLaPage_data()
{
    QTest::addColumn<double>("margeBas");  // millimetres
    QTest::newRow("marge basse 6,35 mm") << 6.35;
    // The much larger bottom margin must raise the footer by the same amount: 23.65 mm, about 67
    // points.
    QTest::newRow("marge basse 30 mm") << 30.0;
}

void ImpressionPatienteTest::piedSuitLaHauteurDeLaPage()
{
    QFETCH(double, margeBas);
    // The margin goes into the file name, since both rows write to the same directory.
    const QString pdf = imprimerEnPdf({6.35, 6.35, 6.35, margeBas}, QString("pied-%1.pdf").arg(margeBas));
    QVERIFY(!pdf.isEmpty());
    const QList<TextePdf> textes = tess::calobs::test::textesAvecPolices(pdf);
    const TextePdf* pied = chercher(textes, "Imprimé le");
    QVERIFY(pied);
    // The footer's line starts 750 twips (37.5 pt) above the bottom of the
    // printable area; the run's box starts a little lower than the line.
    const double basImprimable = kHauteurA4Points - margeBas * kPointsParMillimetre;
    // Positive when the text is above the expected line, negative when below. With a margin of 30
    // mm the printable area ends near 756.9 points and the line is expected near 719.4.
    const double ecart = basImprimable - 37.5 - pied->haut;
    QVERIFY2(ecart > -4 && ecart <= 0.5, qPrintable(QString("écart %1 pt").arg(ecart)));
    // Below the last advice, whatever the margin.
    const TextePdf* dernierConseil = chercher(textes, "-  Faites pratiquer");
    QVERIFY(dernierConseil);
    // Even when the large margin raises the footer, at least 15 points must separate its top from
    // that of the last advice, so that the two do not overlap.
    QVERIFY2(pied->haut > dernierConseil->haut + 15, qPrintable(QString("%1 / %2").arg(pied->haut).arg(dernierConseil->haut)));
}

QTEST_MAIN(ImpressionPatienteTest)
#include "impressionpatiente_test.moc"
