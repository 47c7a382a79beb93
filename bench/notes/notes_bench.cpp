// QT_QPA_PLATFORM=offscreen bench-bin/bench_notes
// Every step the practitioner takes must stay instant with 10,000 notes.
#include <benchmark/benchmark.h>

#include "desk/notes/fichiernotes.h"
#include "desk/notes/frmnotes.h"
#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "tests/calculators/calobs/fauxshell.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

// The searches below look for number 09999, which is kNotes - 1: with fewer notes that title would
// no longer exist.
constexpr int kNotes = 10000;

// A folder holding Notes.dat with kNotes notes in no particular order.
class DossierNotes {
public:
    DossierNotes()
    {
        // A fixed seed gives the same order on each run of a given build, so timings can be
        // compared. Each number from 0 to 9999 appears exactly once.
        std::mt19937 hasard(7);
        std::vector<int> numeros(kNotes);
        for (int i = 0; i < kNotes; ++i) numeros[i] = i;
        std::shuffle(numeros.begin(), numeros.end(), hasard);
        std::string octets;
        for (int n : numeros) {
            // Room for 40 characters and the final zero; "Patient 00042 - suivi" takes 21.
            char titre[41];
            std::snprintf(titre, sizeof titre, "Patient %05d - suivi", n);
            octets += tess::notes::encodeEnregistrement({titre, "Contrôle tensionnel dans trois mois."});
        }
        // Binary mode keeps the encoded bytes as they are, with no newline translation.
        std::FILE* f = std::fopen((m_dossier.path() + "/Notes.dat").toLocal8Bit().constData(), "wb");
        std::fwrite(octets.data(), 1, octets.size(), f);
        std::fclose(f);
    }
    QString chemin() const { return m_dossier.path(); }

private:
    // Deletes the folder and Notes.dat when destroyed, so this object must outlive whatever reads
    // them.
    QTemporaryDir m_dossier;
};

// One folder shared by the benchmarks that leave its notes in place; the removal benchmark makes
// its own.
DossierNotes& dossier()
{
    static DossierNotes d;
    return d;
}

void BM_OuvrirLeFichier(benchmark::State& state)
{
    for (auto _ : state) {
        tess::notes::FichierNotes fichier(dossier().chemin().toStdString());
        benchmark::DoNotOptimize(fichier.nombre());
    }
}
BENCHMARK(BM_OuvrirLeFichier)->Unit(benchmark::kMillisecond);

void BM_ChercherLeDernierTitre(benchmark::State& state)
{
    tess::notes::FichierNotes fichier(dossier().chemin().toStdString());
    // The query is in lower case while the titles begin with "Patient". 09999 sorts last by title,
    // but the shuffle decides where it stands in the file.
    for (auto _ : state) benchmark::DoNotOptimize(fichier.chercher("patient 09999"));
}
BENCHMARK(BM_ChercherLeDernierTitre)->Unit(benchmark::kMillisecond);

struct Fenetre {
    Fenetre() : shell(platform)
    {
        platform.setProgramFolder(dossier().chemin());
        shell.reglages.ReducedSize = -1;
    }
    // Declared before `shell`, which is built from it: members are initialised in declaration
    // order, whatever the initialiser list says.
    tess::ScriptedPlatform platform;
    tess::calobs::test::FauxShell shell;
};

// Load: read, sort 10,000 titles, fill the list, show the first note.
void BM_OuvrirLaFenetre(benchmark::State& state)
{
    Fenetre f;
    for (auto _ : state) {
        // Built and destroyed in each iteration, so both are timed; show() is not called here.
        frmNotes fenetre(f.platform, f.shell);
        benchmark::DoNotOptimize(fenetre.nombreEnregistrements());
    }
}
BENCHMARK(BM_OuvrirLaFenetre)->Unit(benchmark::kMillisecond);

// "Rechercher", the answer typed, the note found shown and selected.
void BM_RechercherDansLaFenetre(benchmark::State& state)
{
    Fenetre f;
    frmNotes fenetre(f.platform, f.shell);
    // Found by object name; a renamed button would give a null pointer here.
    auto* bouton = fenetre.findChild<LumenButton*>("CmdRechearch");
    for (auto _ : state) {
        // Queued before the click, because the answer has to be ready when the handler asks for
        // it.
        f.platform.queueInputAnswer(QStringLiteral("patient 09999"));
        emit bouton->Click();
    }
    // Being still on record 1 is taken to mean that the search found nothing. Checked after the
    // loop, it adds nothing to the timing.
    if (fenetre.enregistrementCourant() == 1) state.SkipWithError("note non trouvée");
}
BENCHMARK(BM_RechercherDansLaFenetre)->Unit(benchmark::kMillisecond);

// ">": the note shown kept, the next one found by its title and shown.
void BM_NoteSuivante(benchmark::State& state)
{
    Fenetre f;
    frmNotes fenetre(f.platform, f.shell);
    auto* suivante = fenetre.findChild<LumenButton*>("CmdAp");
    // The window is kept between iterations, so each click starts from the note the previous one
    // left.
    for (auto _ : state) emit suivante->Click();
}
BENCHMARK(BM_NoteSuivante)->Unit(benchmark::kMillisecond);

// Removal rewrites the 2.9 MB file through phone.tmp, flushed to disk.
void BM_SupprimerUneNote(benchmark::State& state)
{
    // A folder of its own, because removals change the file and the other benchmarks count on the
    // full set. It is written before the loop, untimed.
    DossierNotes propre;
    tess::notes::FichierNotes fichier(propre.chemin().toStdString());
    for (auto _ : state) {
        if (!fichier.supprimer(1)) state.SkipWithError("suppression impossible");
    }
}
// The count is fixed because each pass removes a note: 20 out of 10,000 shrink the file by only
// 0.2 %, so the passes stay comparable.
BENCHMARK(BM_SupprimerUneNote)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before any benchmark runs, since several of them build widgets.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    dossier();  // written once, outside the timings
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
