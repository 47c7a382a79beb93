#pragma once
// Notes.dat, the practitioner's personal notes, held by one window from its
// opening to its closing.
//
// - Records are kept in memory and each change goes to the disk at once:
//   a record is rewritten in place (only when its bytes change), a new one
//   is written after the last. Removal rewrites the whole file through the
//   scratch file "phone.tmp" and an atomic rename, so that a crash at any
//   instant leaves either the old file or the new one.
// - Two windows never write the same file: the first to open it takes an
//   exclusive lock (Notes.lck beside it, released by the system even when
//   the program is killed); another window, of this program or of another
//   one on the same folder, opens the notes read-only and says why.
// - Only a regular file is read (a link to a device or a pipe opens as
//   unreadable), and at most kLimiteLecture bytes of it.
// - A file cut in the middle of a record (another program's crash) keeps
//   every whole record; the cut one is completed with spaces, so that its
//   title and the start of its text are not lost, and the opening says so.

#include "desk/notes/enregistrementnote.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tess::notes {

inline constexpr char kNomFichier[] = "Notes.dat";
inline constexpr char kNomTemporaire[] = "phone.tmp";
inline constexpr char kNomVerrou[] = "Notes.lck";

// Notes.dat is read up to this many records (4.75 MB), far more than a
// practitioner keeps; a longer file opens read-only and is never
// rewritten, since its end was not read.
inline constexpr std::size_t kNombreMaximum = 16384;
inline constexpr std::size_t kLimiteLecture = kNombreMaximum * kTailleEnregistrement;

// Bytes that a resize leaves as they are, instead of filling them with
// zeros: the file is read straight over them (megabytes at each opening).
template <typename T>
struct SansRemplissage : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = SansRemplissage<U>;
    };
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
using Octets = std::vector<char, SansRemplissage<char>>;

struct Resultat {
    bool ok = true;
    std::string erreur;  // the system's reason when !ok
    explicit operator bool() const { return ok; }
};

class FichierNotes {
public:
    enum class Acces {
        Ecriture,
        LectureSeuleDejaOuvert,  // another window holds the lock
        LectureSeuleInterdit,    // the folder or the file cannot be written
        Illisible,               // not even readable: no note at all
    };

    // Opens (creating it empty when absent) `dossier`/Notes.dat. Never
    // fails outright: acces() and erreur() say what could be done.
    explicit FichierNotes(const std::filesystem::path& dossier);
    ~FichierNotes();
    FichierNotes(const FichierNotes&) = delete;
    FichierNotes& operator=(const FichierNotes&) = delete;

    Acces acces() const { return m_acces; }
    bool modifiable() const { return m_acces == Acces::Ecriture; }
    const std::string& erreur() const { return m_erreur; }
    // Bytes of the cut record found at the opening (0 when the file was
    // whole); it is now the last record, completed with spaces.
    std::size_t octetsCoupes() const { return m_octetsCoupes; }

    // Whole records of the file.
    std::size_t nombre() const { return m_octets.size() / kTailleEnregistrement; }
    std::string_view octets() const { return {m_octets.data(), m_octets.size()}; }
    // Record n (from 1); a record past the end reads blank.
    std::string_view enregistrement(std::size_t n) const;
    Note note(std::size_t n) const { return decodeEnregistrement(enregistrement(n)); }
    // Title of record n as stored: 40 bytes, spaces included.
    std::string_view titre(std::size_t n) const { return enregistrement(n).substr(0, kLargeurTitre); }

    // Writes `note` as record n, 1 <= n <= nombre() + 1 (n = nombre() + 1
    // adds a record). Nothing is written when the record already holds
    // these bytes.
    Resultat ecrire(std::size_t n, const Note& note);
    // Removes record n, the others keep their order.
    Resultat supprimer(std::size_t n);

    // The first record (from 1) whose title, trimmed, begins with `debut`,
    // capitals and accents aside ("tel" finds "Téléphones"); nothing for
    // an empty `debut` or one the code page cannot hold.
    std::optional<std::size_t> chercher(std::string_view debutUtf8) const;
    // The first record whose 40-byte title equals `titre40Utf8` (an item of
    // the list) when both are in capitals.
    std::optional<std::size_t> premierAvecTitre(std::string_view titre40Utf8) const;

    std::filesystem::path chemin() const { return m_dossier / kNomFichier; }

    // Called before each change of the file (the day's copy of the notes).
    void avantChaqueModification(std::function<void()> rappel) { m_avantModification = std::move(rappel); }

private:
    void ouvrir();
    void lireTout();
    Resultat ecrireA(std::size_t position, std::string_view octets);
    void passerEnLectureSeule(Acces acces, std::string erreur);

    std::filesystem::path m_dossier;
    int m_fichier = -1;
    int m_verrou = -1;
    Acces m_acces = Acces::Illisible;
    std::string m_erreur;
    std::size_t m_octetsCoupes = 0;
    Octets m_octets;  // every record, end to end
    std::function<void()> m_avantModification;
};

}  // namespace tess::notes
