// The help books: a book named by a setting or a menu (ORV.cfg's personal
// help file, a document of the program folder) and a topic number. A name
// that is not an absolute path never leads outside the program folder,
// whatever it holds ("..", "/", a leading ":" that Qt would take for a
// resource); a page found is a file that exists, the contents page or the
// topic asked for; a negative topic is never found.

#include "tests/fuzz/fuzzcheck.h"

#include "platform/helpbook.h"

#include <QFileInfo>

using namespace tess;

namespace {

// A program folder with one book, a topic and a document beside it.
const QString& dossierProgramme()
{
    static const fuzz::DossierTemporaire d;
    static const QString chemin = [] {
        d.depose("Aide_Orvane/index.html", "<html></html>");
        d.depose("Aide_Orvane/13.html", "<html></html>");
        d.depose(":Aide/index.html", "<html></html>");
        d.depose("Guide.pdf", "%PDF-1.4");
        return QString::fromStdString(d.chemin().string());
    }();
    return chemin;
}

bool dans(const QString& chemin, const QString& dossier)
{
    return chemin.startsWith(dossier + QLatin1Char('/')) && !chemin.contains(QLatin1String("/../")) &&
           !chemin.endsWith(QLatin1String("/.."));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets e(data, size);
    const int rubrique = static_cast<std::int16_t>(e.octet() | (e.octet() << 8));
    const std::string_view octets = e.tout();
    const QString livre = QString::fromUtf8(octets.data(), qsizetype(octets.size()));
    const QString& programme = dossierProgramme();
    const bool absolu = livre.trimmed().startsWith(QLatin1Char('/'));

    const QString dossier = helpBookFolder(programme, livre);
    if (!absolu && !dossier.isEmpty()) {
        FUZZ_CHECK(dans(dossier, programme));
        FUZZ_CHECK(!dossier.mid(programme.size() + 1).contains(QLatin1Char('/')));
    }

    const HelpPage page = locateHelpPage(programme, livre, rubrique);
    FUZZ_CHECK(page.found() == page.errorMessage.isEmpty());
    if (page.found()) {
        FUZZ_CHECK(page.path.startsWith(QLatin1Char('/')));
        FUZZ_CHECK(QFileInfo(page.path).isFile());
        if (!absolu) {
            FUZZ_CHECK(!page.external);
            FUZZ_CHECK(dans(page.path, programme));
        }
        if (!page.external) {
            FUZZ_CHECK(rubrique >= 0);
            if (rubrique > 0)
                FUZZ_CHECK(page.path.endsWith(QLatin1Char('/') + QString::number(rubrique) + QLatin1String(".html")));
        }
    } else {
        FUZZ_CHECK(!page.errorMessage.isEmpty());
    }
    if (!livre.isEmpty()) FUZZ_CHECK(!helpBookTitle(livre).isEmpty());
    return 0;
}
