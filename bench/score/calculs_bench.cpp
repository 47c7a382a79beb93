// One benchmark per computation the risk-score window runs on a choice,
// and for the report built at closing.
#include "score/core/facteursldl.h"
#include "score/core/framingham.h"
#include "score/core/insuffisancecardiaque.h"
#include "score/core/rapports.h"
#include "score/core/risquehta.h"
#include "score/core/score2.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tess::score;

void BM_CalculScoreRCV(benchmark::State& state)
{
    // Built once, outside the timed loop, so that only the computation is measured. DoNotOptimize
    // uses the result, which nothing else reads; without it the compiler could drop the call.
    const FraminghamEntree entree{Sexe::Femme, 7, 3, 2, 1, 4, true};
    for (auto _ : state) benchmark::DoNotOptimize(CalculScoreRCV(entree));
}
BENCHMARK(BM_CalculScoreRCV);

void BM_CalculRIC(benchmark::State& state)
{
    // The values go by position: moving a field in the struct would silently change the case
    // measured, since neighbouring integers still compile.
    const InsuffisanceEntree entree{Sexe::Femme, 5, 2, 1, 2, 0, 1, 0, 1};
    for (auto _ : state) benchmark::DoNotOptimize(CalculRIC(entree));
}
BENCHMARK(BM_CalculRIC);

// Unlike the other benchmarks here, the entry is rebuilt at each turn, so the time covers filling
// it and reading the rate's text as well as the score.
void BM_ScoreRisqueAvecTaux(benchmark::State& state)
{
    for (auto _ : state) {
        FacteursLdlEntree entree;
        entree.coches = {false, true, false, true, false, true, false, true};
        const LectureTaux lu = lireTauxLdl("1.75");
        entree.taux = lu.taux;
        benchmark::DoNotOptimize(ScoreRisque(entree));
    }
}
BENCHMARK(BM_ScoreRisqueAvecTaux);

void BM_RisqueHTA(benchmark::State& state)
{
    const HtaEntree entree{1, 2, 0, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(RisqueHTA(entree));
}
BENCHMARK(BM_RisqueHTA);

// The SCORE2 page at each keystroke: the typed values read, the model
// (SCORE2-OP here) and the category.
void BM_EvalueScore2(benchmark::State& state)
{
    SaisieScore2 saisie;
    saisie.sexe = Sexe::Homme;
    saisie.fumeur = true;
    saisie.diabete = false;
    // An age of 70 or more is what leads to SCORE2-OP; a younger one would measure the other
    // model.
    saisie.age = "75";
    saisie.pas = "160";
    saisie.cholesterolTotal = "2,32";
    saisie.hdl = "0,54";
    for (auto _ : state) benchmark::DoNotOptimize(evalueScore2(saisie));
}
BENCHMARK(BM_EvalueScore2);

void BM_RapportFramingham(benchmark::State& state)
{
    // The fields hold the texts as displayed, so this times the building of the report and none of
    // the score's computation.
    const EcranFramingham ecran{"75-79", ">2,80", "<0,40", "Fumeur", ">160", false, "25", "=>30 %", "=>20,00 %"};
    for (auto _ : state) benchmark::DoNotOptimize(rapportFramingham(ecran));
}
BENCHMARK(BM_RapportFramingham);

void BM_RapportHta(benchmark::State& state)
{
    // The last two literals have no comma between them: they join into one string, the seventh
    // value.
    const EcranHta ecran{"140-159 / 90-99 mmHg", "0", "non", "oui", "non", "Risque élevé",
                         "Traitement à entreprendre sans tarder, et poursuite bien conduite des mesures "
                         "hygiéno-diététiques."};
    for (auto _ : state) benchmark::DoNotOptimize(rapportHta(ecran));
}
BENCHMARK(BM_RapportHta);

}  // namespace

BENCHMARK_MAIN();
