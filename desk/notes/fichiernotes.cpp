#include "desk/notes/fichiernotes.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/systemreason.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess::notes {
namespace {

std::string raison(int erreur) { return systemReason(erreur); }

void fermer(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

enum class Lecture { Entiere, TropGrande, Impossible };

// The bytes of the open file, read only when it is a regular file (a link
// to a device or a pipe would never end) and at most kLimiteLecture of
// them: a longer file gives its first kLimiteLecture bytes, whole records.
Lecture lireBorne(int fd, Octets& octets, std::string& erreur)
{
    octets.clear();
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        erreur = raison(errno);
        return Lecture::Impossible;
    }
    if (!S_ISREG(etat.st_mode)) {
        erreur = "ce n'est pas un fichier ordinaire";
        return Lecture::Impossible;
    }
    // Read straight into one allocation of the whole file (no copy
    // through a buffer); one byte past the bound tells a longer file, even
    // one that grows meanwhile.
    octets.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(etat.st_size, 0)), kLimiteLecture) + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            if (lus > kLimiteLecture) break;
            octets.resize(std::min(2 * octets.size(), kLimiteLecture + 1));
        }
        const ssize_t n = ::pread(fd, octets.data() + lus, octets.size() - lus, static_cast<off_t>(lus));
        if (n < 0) {
            if (errno == EINTR) continue;
            erreur = raison(errno);
            octets.clear();
            return Lecture::Impossible;
        }
        if (n == 0) {
            octets.resize(lus);
            return Lecture::Entiere;
        }
        lus += static_cast<std::size_t>(n);
    }
    octets.resize(kLimiteLecture);
    erreur = "le fichier dépasse " + std::to_string(kLimiteLecture / 1024) + " Ko (" +
             std::to_string(kNombreMaximum) + " notes) et n'a pas pu être lu en entier";
    return Lecture::TropGrande;
}

}  // namespace

FichierNotes::FichierNotes(const std::filesystem::path& dossier) : m_dossier(dossier) { ouvrir(); }

FichierNotes::~FichierNotes()
{
    fermer(m_fichier);
    fermer(m_verrou);  // releases the lock
}

void FichierNotes::ouvrir()
{
    const std::filesystem::path verrou = m_dossier / kNomVerrou;
    m_verrou = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_verrou < 0) {
        passerEnLectureSeule(Acces::LectureSeuleInterdit, raison(errno));
        return;
    }
    if (::flock(m_verrou, LOCK_EX | LOCK_NB) != 0) {
        const int erreur = errno;
        passerEnLectureSeule(erreur == EWOULDBLOCK ? Acces::LectureSeuleDejaOuvert : Acces::LectureSeuleInterdit,
                             raison(erreur));
        return;
    }
    // Never waits on a pipe or a device: lireTout refuses them.
    m_fichier = ::open(chemin().c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_fichier < 0) {
        passerEnLectureSeule(Acces::LectureSeuleInterdit, raison(errno));
        return;
    }
    m_acces = Acces::Ecriture;
    lireTout();
}

void FichierNotes::passerEnLectureSeule(Acces acces, std::string erreur)
{
    fermer(m_fichier);
    fermer(m_verrou);
    m_acces = acces;
    m_erreur = std::move(erreur);
    m_fichier = ::open(chemin().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fichier < 0) {
        // No file yet is no note yet; anything else cannot be shown at all.
        if (errno != ENOENT) {
            m_acces = Acces::Illisible;
            m_erreur = raison(errno);
        }
        m_octets.clear();
        return;
    }
    lireTout();
    fermer(m_fichier);  // read-only: nothing more to do with it
}

void FichierNotes::lireTout()
{
    std::string erreur;
    const Lecture lecture = lireBorne(m_fichier, m_octets, erreur);
    if (lecture != Lecture::Entiere) {
        fermer(m_fichier);
        fermer(m_verrou);
        if (lecture == Lecture::Impossible) {
            m_acces = Acces::Illisible;
            m_erreur = std::move(erreur);
        } else if (modifiable()) {
            // Its beginning is shown; the file is never rewritten from it.
            m_acces = Acces::LectureSeuleInterdit;
            m_erreur = std::move(erreur);
        }
        return;
    }
    m_octetsCoupes = m_octets.size() % kTailleEnregistrement;
    if (m_octetsCoupes == 0) return;
    // Complete the cut record so that every offset stays a record boundary.
    const std::size_t debut = m_octets.size() - m_octetsCoupes;
    m_octets.resize(debut + kTailleEnregistrement, ' ');
    if (modifiable()) {
        if (Resultat r = ecrireA(debut, octets().substr(debut)); !r)
            passerEnLectureSeule(Acces::LectureSeuleInterdit, r.erreur);
    }
}

std::string_view FichierNotes::enregistrement(std::size_t n) const
{
    static const std::string vierge = enregistrementVierge();
    if (n < 1 || n > nombre()) return vierge;
    return octets().substr((n - 1) * kTailleEnregistrement, kTailleEnregistrement);
}

Resultat FichierNotes::ecrireA(std::size_t position, std::string_view octets)
{
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::pwrite(m_fichier, octets.data() + ecrits, octets.size() - ecrits,
                                   static_cast<off_t>(position + ecrits));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Resultat{false, raison(errno)};
        }
        ecrits += static_cast<std::size_t>(n);
    }
    if (::fdatasync(m_fichier) != 0) return Resultat{false, raison(errno)};
    return {};
}

Resultat FichierNotes::ecrire(std::size_t n, const Note& note)
{
    if (!modifiable()) return Resultat{false, "notes en lecture seule"};
    if (n < 1 || n > nombre() + 1) return Resultat{false, "enregistrement hors du fichier"};
    if (n > kNombreMaximum)
        return Resultat{false, "le fichier des notes est plein (" + std::to_string(kNombreMaximum) + " notes)"};
    const std::string octets = encodeEnregistrement(note);
    if (n <= nombre() && enregistrement(n) == octets) return {};
    if (m_avantModification) m_avantModification();
    const std::size_t position = (n - 1) * kTailleEnregistrement;
    if (Resultat r = ecrireA(position, octets); !r) {
        // A record added only in part is taken back, so that the file stays
        // a whole number of records.
        if (n > nombre() && ::ftruncate(m_fichier, static_cast<off_t>(position)) != 0) {
            // The next opening completes the cut record with spaces.
        }
        return r;
    }
    if (n > nombre())
        m_octets.insert(m_octets.end(), octets.begin(), octets.end());
    else
        std::copy(octets.begin(), octets.end(), m_octets.begin() + std::ptrdiff_t(position));
    return {};
}

Resultat FichierNotes::supprimer(std::size_t n)
{
    if (!modifiable()) return Resultat{false, "notes en lecture seule"};
    if (n < 1 || n > nombre()) return Resultat{false, "enregistrement hors du fichier"};
    if (m_avantModification) m_avantModification();
    Octets reste = m_octets;
    const auto debut = reste.begin() + std::ptrdiff_t((n - 1) * kTailleEnregistrement);
    reste.erase(debut, debut + std::ptrdiff_t(kTailleEnregistrement));
    // The new file is made whole and flushed as phone.tmp, then takes the
    // place of Notes.dat in one rename: a crash leaves one or the other.
    // Behind a link, both happen in the linked file's folder.
    if (const files::WriteResult ecrit =
            files::replaceThroughScratch(chemin(), kNomTemporaire, std::string_view(reste.data(), reste.size()));
        !ecrit)
        return Resultat{false, ecrit.error};
    m_octets = std::move(reste);
    // The file we held is gone; hold the new one.
    fermer(m_fichier);
    m_fichier = ::open(chemin().c_str(), O_RDWR | O_CLOEXEC);
    if (m_fichier < 0) passerEnLectureSeule(Acces::LectureSeuleInterdit, raison(errno));
    return {};
}

std::optional<std::size_t> FichierNotes::chercher(std::string_view debutUtf8) const
{
    if (debutUtf8.empty() || !cp1252::canEncode(debutUtf8)) return std::nullopt;
    const std::string debut = cp1252::fromUtf8(debutUtf8);
    for (std::size_t n = 1; n <= nombre(); ++n)
        if (commenceSansAccents(sansEspacesAutour(titre(n)), debut)) return n;
    return std::nullopt;
}

std::optional<std::size_t> FichierNotes::premierAvecTitre(std::string_view titre40Utf8) const
{
    std::string cherche = cp1252::fromUtf8(titre40Utf8);
    cherche.resize(kLargeurTitre, ' ');
    for (std::size_t n = 1; n <= nombre(); ++n)
        if (egauxEnCapitales(titre(n), cherche)) return n;
    return std::nullopt;
}

}  // namespace tess::notes
