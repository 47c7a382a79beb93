// Start-up time of score, from the process's start to its window painted,
// beside an empty Qt Widgets window built the same way. Each program
// writes "peint" on its standard output at its first paint; the time is
// taken from the spawn to that line. Run under a display (Xvfb) or with
// QT_QPA_PLATFORM=offscreen. Memory is each process's peak resident size
// (it quits right after its paint), as the system counts it at its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The shared objects mapped into the process `pid` (alive or not yet
// waited for: a process that has already ended shows none).
struct Bibliotheques {
    int nombre = 0;
    bool multimedia = false;
};

Bibliotheques bibliotheques(pid_t pid)
{
    Bibliotheques trouvees;
    std::ifstream carte("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> chemins;
    std::string ligne;
    while (std::getline(carte, ligne)) {
        const auto barre = ligne.find('/');
        if (barre == std::string::npos || ligne.find(".so", barre) == std::string::npos) continue;
        const std::string chemin = ligne.substr(barre);
        chemins.insert(chemin);
        if (chemin.find("/libQt6Multimedia") != std::string::npos) trouvees.multimedia = true;
    }
    trouvees.nombre = static_cast<int>(chemins.size());
    return trouvees;
}

// Spawns `programme` and returns the seconds until it wrote its line, or a
// negative value when it failed. `charge`, when given, receives what the
// program had loaded once painted, read after the time is taken;
// `memoireKo` its peak resident size.
double demarre(const char* programme, const std::string& dossier, Bibliotheques* charge = nullptr,
               long* memoireKo = nullptr)
{
    int tube[2];
    if (pipe(tube) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);

    std::string optionDossier = "--dossier=" + dossier;
    char* arguments[] = {const_cast<char*>(programme), optionDossier.data(), nullptr};
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        return -1;
    }
    std::string lu;
    char tampon[64];
    ssize_t n = 0;
    while (lu.find("peint") == std::string::npos && (n = read(tube[0], tampon, sizeof tampon)) > 0)
        lu.append(tampon, static_cast<std::size_t>(n));
    const auto fin = std::chrono::steady_clock::now();
    if (charge) *charge = bibliotheques(pid);
    close(tube[0]);
    int etat = 0;
    rusage usage{};
    wait4(pid, &etat, 0, &usage);
    if (memoireKo) *memoireKo = usage.ru_maxrss;
    if (lu.find("peint") == std::string::npos) return -1;
    return std::chrono::duration<double>(fin - debut).count();
}

void mesure(benchmark::State& state, const char* programme)
{
    setenv("TESSALINE_QUITTER_APRES_AFFICHAGE", "1", 1);
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "tess-bench-score";
    std::filesystem::create_directories(dossier);
    for (auto _ : state) {
        const double secondes = demarre(programme, dossier.string());
        if (secondes < 0) {
            state.SkipWithError("le programme n'a pas peint sa fenêtre");
            break;
        }
        state.SetIterationTime(secondes);
    }
}

void BM_DemarrageScore(benchmark::State& state) { mesure(state, TESS_SCORE_EXE); }

// What score has loaded once painted: Qt Multimedia is loaded by the first
// sound only, never at start-up. The program quits right after its paint,
// so a reading that finds nothing mapped is tried again.
void BM_BibliothequesScore(benchmark::State& state)
{
    setenv("TESSALINE_QUITTER_APRES_AFFICHAGE", "1", 1);
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "tess-bench-score";
    std::filesystem::create_directories(dossier);
    Bibliotheques charge;
    for (auto _ : state) {
        for (int essai = 0; essai < 20 && charge.nombre == 0; ++essai) {
            if (demarre(TESS_SCORE_EXE, dossier.string(), &charge) < 0) {
                state.SkipWithError("le programme n'a pas peint sa fenêtre");
                return;
            }
        }
    }
    if (charge.nombre == 0) {
        state.SkipWithError("la carte mémoire du programme n'a pas pu être lue");
        return;
    }
    if (charge.multimedia) {
        state.SkipWithError("Qt Multimedia est chargé dès le démarrage");
        return;
    }
    state.counters["bibliotheques"] = charge.nombre;
}
BENCHMARK(BM_BibliothequesScore)->Iterations(1)->Unit(benchmark::kMillisecond);

double mediane(std::vector<long> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

// Both programs in turn, so that a change of the machine's load weighs on
// both alike; the counter "rapport" is score's time over the empty window's,
// "rapport_memoire" score's median peak resident size over the empty window's.
// Two yardsticks: the bare empty window, and the same window with the French
// translation and one line of text, built as Orvane's yardstick is; the
// difference between the two rows is what the first text drawn costs.
void BM_DemarrageAlterne(benchmark::State& state, const char* fenetreVide)
{
    setenv("TESSALINE_QUITTER_APRES_AFFICHAGE", "1", 1);
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "tess-bench-score";
    std::filesystem::create_directories(dossier);
    double totalScore = 0;
    double totalVide = 0;
    std::vector<long> memoiresScore, memoiresVide;
    for (auto _ : state) {
        long memoireVide = 0, memoireScore = 0;
        const double vide = demarre(fenetreVide, dossier.string(), nullptr, &memoireVide);
        const double score = demarre(TESS_SCORE_EXE, dossier.string(), nullptr, &memoireScore);
        memoiresVide.push_back(memoireVide);
        memoiresScore.push_back(memoireScore);
        if (vide < 0 || score < 0) {
            state.SkipWithError("un programme n'a pas peint sa fenêtre");
            break;
        }
        totalVide += vide;
        totalScore += score;
        state.SetIterationTime(score);
    }
    if (totalVide > 0) {
        state.counters["fenetre_vide_ms"] = 1000 * totalVide / static_cast<double>(state.iterations());
        state.counters["rapport"] = totalScore / totalVide;
    }
    if (!memoiresVide.empty() && mediane(memoiresVide) > 0) {
        state.counters["memoire_vide_ko"] = mediane(memoiresVide);
        state.counters["memoire_score_ko"] = mediane(memoiresScore);
        state.counters["rapport_memoire"] = mediane(memoiresScore) / mediane(memoiresVide);
    }
}
void BM_DemarrageFenetreVide(benchmark::State& state) { mesure(state, TESS_FENETRE_VIDE_EXE); }

BENCHMARK(BM_DemarrageFenetreVide)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemarrageScore)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DemarrageAlterne, fenetre_vide, TESS_FENETRE_VIDE_EXE)
    ->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DemarrageAlterne, fenetre_avec_texte, TESS_FENETRE_TEXTE_EXE)
    ->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
