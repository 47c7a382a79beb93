// Removal killed with SIGKILL at random instants (a helper process removes
// record 2 again and again): Notes.dat is always a whole file, the old one
// or the new one, never short or mixed, and no other note is ever lost.

#include "desk/notes/enregistrementnote.h"

#include "common/atomicfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;
using tess::notes::kTailleEnregistrement;

namespace {

constexpr int kNotes = 300;

std::string note(int numero)
{
    char titre[41];
    std::snprintf(titre, sizeof titre, "Note %04d", numero);
    return tess::notes::encodeEnregistrement({titre, "texte de la note " + std::to_string(numero)});
}

// The file after k removals of record 2: note 1, then notes k + 2 to kNotes.
// Returns k, or -1 when the file is no such state.
int removalsDone(const std::string& octets)
{
    if (octets.size() % kTailleEnregistrement != 0 || octets.empty()) return -1;
    const int reste = static_cast<int>(octets.size() / kTailleEnregistrement);
    const int k = kNotes - reste;
    if (octets.compare(0, kTailleEnregistrement, note(1)) != 0) return -1;
    for (int i = 1; i < reste; ++i)
        if (octets.compare(std::size_t(i) * kTailleEnregistrement, kTailleEnregistrement, note(k + 1 + i)) != 0)
            return -1;
    return k;
}

TEST(SuppressionTuee, LeFichierEstToujoursLAncienOuLeNouveau)
{
    const fs::path dossier = fs::temp_directory_path() / ("notes-kill-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    std::string depart;
    for (int i = 1; i <= kNotes; ++i) depart += note(i);

    std::mt19937 hasard(42);
    int tueesEnCours = 0;
    for (int essai = 0; essai < 40; ++essai) {
        ASSERT_TRUE(tess::files::writeFileAtomically(dossier / "Notes.dat", depart));
        pid_t pid = 0;
        const std::string chemin = dossier.string();
        char* const argv[] = {const_cast<char*>(NOTES_SUPPRIMEUR), const_cast<char*>(chemin.c_str()), nullptr};
        ASSERT_EQ(::posix_spawn(&pid, NOTES_SUPPRIMEUR, nullptr, nullptr, argv, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(hasard)));
        ::kill(pid, SIGKILL);
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);

        const std::string octets = tess::files::readFile(dossier / "Notes.dat", 1u << 24).value_or("");
        const int k = removalsDone(octets);
        ASSERT_GE(k, 0) << "essai " << essai << ": fichier de " << octets.size() << " octets, ni l'ancien ni le nouveau";
        if (WIFSIGNALED(statut) && k < kNotes - 1) ++tueesEnCours;
    }
    // The kills must have fallen during the removals, not only after them.
    EXPECT_GE(tueesEnCours, 10);
    fs::remove_all(dossier);
}

}  // namespace
