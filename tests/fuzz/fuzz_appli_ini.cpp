// Raccourcis_prg/Appli.ini, the Launch menu's entries: read from any bytes,
// then an entry typed by the user appended and removed again in a scratch
// program folder. The entries read are the file's; the appended entry
// comes back as typed (on one line); removing it gives the entries of
// before; a file in the program's own form comes back byte for byte; no
// scratch or temporary file is left behind; a byte-order mark keeps its
// place.

#include "tests/fuzz/fuzzcheck.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/lineform.h"
#include "services/settings/launchentries.h"

#include <algorithm>

using namespace tess;
using namespace tess::settings;

namespace {

std::string surUneLigne(std::string_view octets1252)
{
    return cp1252::toUtf8(lineform::withoutLineBreaks(octets1252));
}

constexpr std::string_view Bom = "\xEF\xBB\xBF";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets entree(data, size);
    const std::string_view legende = entree.jusqua('\0');
    const std::string_view cible = entree.jusqua('\0');
    const std::string_view contenu = entree.tout();

    // The reader alone.
    const auto lues = parseAppliIni(contenu);
    const auto lignes = lineform::splitLines(contenu);
    FUZZ_CHECK(lues.size() == (lignes.size() + 1) / 2);
    for (const auto& e : lues) {
        FUZZ_CHECK(e.caption.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(e.target.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(fuzz::utf8Valide(e.caption) && fuzz::utf8Valide(e.target));
    }

    // The file in a program folder.
    const auto& d = fuzz::dossierDuProcessus();
    d.vider();
    d.depose("Raccourcis_prg/Appli.ini", contenu);
    const LaunchEntryFile fichier(d.chemin());
    FUZZ_CHECK(fichier.load() == lues);

    const LaunchEntry tapee{cp1252::toUtf8(legende), cp1252::toUtf8(cible)};
    const LaunchEntry gardee{surUneLigne(legende), surUneLigne(cible)};
    FUZZ_CHECK(fichier.append(tapee).ok);
    auto attendues = lues;
    attendues.push_back(gardee);
    FUZZ_CHECK(fichier.load() == attendues);

    FUZZ_CHECK(fichier.remove(tapee).ok);
    attendues.erase(std::find(attendues.begin(), attendues.end(), gardee));
    FUZZ_CHECK(fichier.load() == attendues);

    const auto apres = files::readFile(fichier.path());
    FUZZ_CHECK(apres.has_value());
    // A mark keeps its place; one is added only before a first caption
    // that begins with its bytes, so that they stay part of the caption.
    const auto commeMarque = [](const std::string& utf8) { return cp1252::fromUtf8(utf8).starts_with(Bom); };
    const bool marqueAjoutee = lues.empty() && legende.starts_with(Bom);
    if (contenu.starts_with(Bom))
        FUZZ_CHECK(apres->starts_with(Bom));
    else if (apres->starts_with(Bom))
        FUZZ_CHECK(legende.starts_with(Bom) || std::any_of(lues.begin(), lues.end(),
                                                           [&](const LaunchEntry& e) { return commeMarque(e.caption); }));
    // A file as the program writes it, whose entry was not there before,
    // comes back as it was.
    const std::string formeDuProgramme =
        std::string(contenu.starts_with(Bom) ? Bom : std::string_view()) + lineform::joinLines(lignes);
    if (formeDuProgramme == contenu && !marqueAjoutee && lignes.size() % 2 == 0 && std::find(lues.begin(), lues.end(), gardee) == lues.end())
        FUZZ_CHECK(*apres == contenu);

    // Nothing but Appli.ini in the folder: no TmpAppli.ini, no temporary.
    FUZZ_CHECK(d.noms("Raccourcis_prg") == std::set<std::string>{"Appli.ini"});
    // Removing an entry that is not there leaves the file alone.
    const LaunchEntry absente{gardee.caption + "\x01", gardee.target};
    if (std::find(attendues.begin(), attendues.end(), absente) == attendues.end()) {
        FUZZ_CHECK(!fichier.remove(absente).ok);
        FUZZ_CHECK(files::readFile(fichier.path()) == apres);
    }
    return 0;
}
