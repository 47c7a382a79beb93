// Notes.dat as a whole, in a scratch folder: a file of any bytes opens
// with every whole record and its cut end completed with spaces; each
// record written back unchanged leaves the file's bytes as they were; a
// note typed by the user is added, found by its title and removed again,
// giving back the file of before; a second window gets the notes
// read-only; nothing but the notes and their lock is left in the folder.

#include "tests/fuzz/fuzzcheck.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "desk/notes/fichiernotes.h"

using namespace tess;
using namespace tess::notes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets entree(data, size);
    const std::string_view titre = entree.jusqua('\0');
    const std::string_view texte = entree.jusqua('\0');
    const std::string_view contenu = entree.tout();
    const std::size_t entiers = contenu.size() / kTailleEnregistrement;
    const std::size_t coupe = contenu.size() % kTailleEnregistrement;
    std::string complete(contenu);
    complete.resize((entiers + (coupe ? 1 : 0)) * kTailleEnregistrement, ' ');

    const auto& d = fuzz::dossierDuProcessus();
    d.vider();
    d.depose(kNomFichier, contenu);
    {
        FichierNotes fichier(d.chemin());
        FUZZ_CHECK(fichier.acces() == FichierNotes::Acces::Ecriture);
        FUZZ_CHECK(fichier.octetsCoupes() == coupe);
        FUZZ_CHECK(fichier.octets() == complete);
        FUZZ_CHECK(fichier.nombre() * kTailleEnregistrement == complete.size());
        FUZZ_CHECK(files::readFile(fichier.chemin()) == complete);

        // Read and written back without a change: the same bytes.
        for (std::size_t n = 1; n <= fichier.nombre(); ++n) {
            FUZZ_CHECK(fichier.ecrire(n, fichier.note(n)).ok);
            FUZZ_CHECK(fichier.titre(n) == std::string_view(complete).substr((n - 1) * kTailleEnregistrement, kLargeurTitre));
        }
        FUZZ_CHECK(files::readFile(fichier.chemin()) == complete);

        // Another window meanwhile.
        {
            const FichierNotes autre(d.chemin());
            FUZZ_CHECK(autre.acces() == FichierNotes::Acces::LectureSeuleDejaOuvert);
            FUZZ_CHECK(autre.octets() == complete);
        }

        // A note typed in the window.
        const Note tapee{cp1252::toUtf8(titre), cp1252::toUtf8(texte)};
        const std::size_t nouvelle = fichier.nombre() + 1;
        FUZZ_CHECK(fichier.ecrire(nouvelle, tapee).ok);
        FUZZ_CHECK(fichier.nombre() == nouvelle);
        FUZZ_CHECK(fichier.enregistrement(nouvelle) == encodeEnregistrement(tapee));
        const std::string_view titre40 = fichier.titre(nouvelle);
        const auto premier = fichier.premierAvecTitre(cp1252::toUtf8(titre40));
        FUZZ_CHECK(premier && *premier <= nouvelle && egauxEnCapitales(fichier.titre(*premier), titre40));
        const std::string_view debut = sansEspacesAutour(titre40);
        if (!debut.empty()) {
            const auto trouve = fichier.chercher(cp1252::toUtf8(debut.substr(0, 1 + debut.size() / 2)));
            FUZZ_CHECK(trouve && *trouve <= nouvelle);
        }

        FUZZ_CHECK(fichier.supprimer(nouvelle).ok);
        FUZZ_CHECK(fichier.octets() == complete);
        FUZZ_CHECK(files::readFile(fichier.chemin()) == complete);
        FUZZ_CHECK(fichier.modifiable());
    }
    // The notes and their lock, nothing else (no phone.tmp, no temporary).
    const auto noms = d.noms();
    FUZZ_CHECK(noms.count(kNomFichier) == 1);
    for (const auto& nom : noms) FUZZ_CHECK(nom == kNomFichier || nom == kNomVerrou);
    return 0;
}
