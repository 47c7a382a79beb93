// The documents menus: whatever names a program folder holds (a leading
// ":" or ".", no extension, several dots, extensions in any case, help
// books as folders), each menu lists every document of its kind once, in
// the menus' order, captioned by its name without the extension, never one
// of the program's own files; and a click on a caption opens files of the
// folder that exist, the listed one among them.
//
// Input: names separated by '\n'; a name ending in '/' is a folder, made a
// help book (an index.html inside) when the next byte is odd. Names are
// taken as UTF-8 (a file name the system cannot give back as text is not
// what these rules are about).

#include "tests/fuzz/fuzzcheck.h"

#include "platform/filepath.h"
#include "shell/window/documentscan.h"

#include <QFileInfo>
#include <QSet>

using namespace tess;

namespace {

constexpr int kNomsAuPlus = 48;

bool estPropre(const QString& nom, DocumentKind genre)
{
    if (genre == DocumentKind::Help)
        return nom == QLatin1String("Aide_Post-It.hlp") || nom == QLatin1String("Aide_Orvane.hlp") ||
               nom == QLatin1String("Aide_Post-It") || nom == QLatin1String("Aide_Orvane");
    if (genre == DocumentKind::Print)
        return nom == QLatin1String("Saints.txt") || nom == QLatin1String("Post-It.txt") ||
               nom == QLatin1String("Euro.txt") || nom == QLatin1String("ALD_auteurs.txt");
    return false;
}

// The extensions of each kind, as the menus' help describes them.
QStringList extensions(DocumentKind genre)
{
    switch (genre) {
    case DocumentKind::Help: return {QStringLiteral("hlp")};
    case DocumentKind::Web: return {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("chm")};
    case DocumentKind::Pdf: return {QStringLiteral("pdf")};
    case DocumentKind::Print:
        return {QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("rtf"),
                QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("txt")};
    }
    return {};
}

// A file the menu of `genre` must offer.
bool attendu(const QString& dossier, const QString& nom, DocumentKind genre)
{
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    return point > 0 && !nom.startsWith(QLatin1Char('.')) && !estPropre(nom, genre) && QFileInfo(fileInFolder(dossier, nom)).isFile() &&
           extensions(genre).contains(nom.mid(point + 1), Qt::CaseInsensitive);
}

void verifieGenre(const QString& dossier, DocumentKind genre, const QSet<QString>& crees)
{
    const QList<DocumentEntry> entrees = scanDocuments(dossier, genre);
    QStringList noms;
    QSet<QString> vus;
    for (const DocumentEntry& e : entrees) {
        FUZZ_CHECK(crees.contains(e.fileName));
        FUZZ_CHECK(!vus.contains(e.fileName));
        vus.insert(e.fileName);
        FUZZ_CHECK(!e.fileName.startsWith(QLatin1Char('.')));
        FUZZ_CHECK(!estPropre(e.fileName, genre));
        const QString chemin = fileInFolder(dossier, e.fileName);
        FUZZ_CHECK(QFileInfo(chemin).exists());
        if (QFileInfo(chemin).isDir()) {
            FUZZ_CHECK(genre == DocumentKind::Help);
            FUZZ_CHECK(e.caption == e.fileName);
            FUZZ_CHECK(QFileInfo(chemin + QStringLiteral("/index.html")).isFile());
        } else {
            FUZZ_CHECK(e.fileName.startsWith(e.caption + QLatin1Char('.')));
            FUZZ_CHECK(!e.fileName.mid(e.caption.size() + 1).contains(QLatin1Char('.')));
            const QStringList ouverts = documentsToOpen(dossier, genre, e.caption);
            FUZZ_CHECK(ouverts.contains(chemin));
            for (const QString& o : ouverts) {
                const QFileInfo info(o);
                FUZZ_CHECK(info.isFile());
                FUZZ_CHECK(info.absolutePath() == QDir::cleanPath(dossier));
                FUZZ_CHECK(crees.contains(info.fileName()));
            }
        }
        noms << e.fileName;
    }
    // Every document of the kind is offered (a help book's .hlp file may
    // give way to its folder of the same name).
    if (genre != DocumentKind::Help)
        for (const QString& nom : crees)
            FUZZ_CHECK(!attendu(dossier, nom, genre) || vus.contains(nom));
    // The menus are in their sorted order already: sorting again changes nothing.
    QStringList triés = noms;
    sortByName(triés);
    FUZZ_CHECK(triés == noms);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::DossierTemporaire d;
    d.vider();
    const QString dossier = QString::fromStdString(d.chemin().string());

    fuzz::Octets e(data, size);
    QSet<QString> crees;
    for (int n = 0; n < kNomsAuPlus && !e.vide(); ++n) {
        const std::string_view brut = e.jusqua('\n');
        const bool estDossier = !brut.empty() && brut.back() == '/';
        const QByteArray nom =
            QString::fromUtf8(brut.data(), qsizetype(brut.size() - (estDossier ? 1 : 0))).toUtf8();
        if (nom.isEmpty() || nom == "." || nom == ".." || nom.contains('/') || nom.contains('\0') ||
            nom.size() > 255 || crees.contains(QString::fromUtf8(nom)))
            continue;
        if (estDossier) {
            const bool livre = e.octet() & 1;
            std::error_code erreur;
            std::filesystem::create_directory(d.chemin() / nom.toStdString(), erreur);
            FUZZ_CHECK(!erreur);
            if (livre)
                d.depose(std::filesystem::path(nom.toStdString()) / "index.html", "<html></html>");
        } else {
            d.depose(nom.toStdString(), "x");
        }
        crees.insert(QString::fromUtf8(nom));
    }

    for (DocumentKind genre : {DocumentKind::Help, DocumentKind::Web, DocumentKind::Pdf, DocumentKind::Print})
        verifieGenre(dossier, genre, crees);
    return 0;
}
