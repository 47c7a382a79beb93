// One benchmark per computation a window runs on a user action.
#include "calculators/biologie/clearance_core.h"
#include "calculators/datecalc/datecalc_core.h"
#include "calculators/euro/euro_core.h"
#include "calculators/imc/imc_core.h"
#include "calculators/isotretinoin/isotretinoin_core.h"
#include "calculators/peakflow/peakflow_core.h"
#include "calculators/ruffier/ruffier_core.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "shell/holidays/holidays.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;

void BM_CalculImc(benchmark::State& state)
{
    // DoNotOptimize makes the compiler treat the result as used; without it, a call on constants
    // with an unused result could be dropped from the loop.
    for (auto _ : state) benchmark::DoNotOptimize(tess::imc::calculImc({64, 160, tess::imc::Sex::Homme}));
}
BENCHMARK(BM_CalculImc);

// The inputs agree with one another: 80 kg at 1.70 m gives 80 / 2.89 = 27.68, passed as a number
// and as the text "27,68". Filling the summary's strings is part of the time, as it sits inside
// the loop.
void BM_TypeObeseAndSummary(benchmark::State& state)
{
    for (auto _ : state) {
        auto morphology = tess::imc::typeObese({"105", "100", 27.68f, tess::imc::Sex::Homme});
        tess::imc::SummaryInput in;
        in.chkPoids = in.chkTaille = in.chkIMC = in.chkConstit = in.chkRapport = in.chkType = true;
        in.poidsCaption = "Poids  : 80 kg";
        in.tailleCaption = "Taille  : 170 cm";
        in.imcText = "27,68";
        in.weightClass = "SURCHARGE";
        // The ratio and type come from the typeObese() call above, so the two computations are
        // timed as one chain.
        in.ratioText = morphology.ratioText;
        in.morphologyType = morphology.type;
        in.waistText = "105";
        in.imc = 27.68f;
        benchmark::DoNotOptimize(tess::imc::updaterec(in));
    }
}
BENCHMARK(BM_TypeObeseAndSummary);

void BM_RuffierAssess(benchmark::State& state)
{
    // Each of the three values goes in twice, as a number and as text; the last two texts start
    // with a space.
    for (auto _ : state) benchmark::DoNotOptimize(tess::ruffier::assess(68, 100, 80, "68", " 100", " 80"));
}
BENCHMARK(BM_RuffierAssess);

void BM_PeakFlowResult(benchmark::State& state)
{
    // Built once, outside the loop, so the timing covers the search in the rows and not their
    // construction.
    const std::vector<tess::peakflow::ReferenceRow> rows = {{"160", "523"}, {"165", "531"}, {"170", "538"},
                                                            {"175", "544"}, {"180", "551"}, {"185", "557"},
                                                            {"190", "563"}};
    for (auto _ : state) {
        const auto heights = tess::peakflow::listeTaille(tess::peakflow::Category::Homme, "175");
        // The height looked up is the one listeTaille() chose, so chosenIndex must be a valid
        // index into heights. The look-up may find nothing, in which case an empty string goes on
        // to inscritResultat().
        const auto dep = tess::peakflow::theoreticalFor(rows, heights.heights[heights.chosenIndex]);
        benchmark::DoNotOptimize(tess::peakflow::inscritResultat(
            {tess::peakflow::Category::Homme, "15", "175", dep.value_or(""), "400"}));
    }
}
BENCHMARK(BM_PeakFlowResult);

void BM_Clearance(benchmark::State& state)
{
    for (auto _ : state) {
        // The converted text fills the fourth box, so one iteration covers the conversion and the
        // clearance together.
        const auto umol = tess::biologie::mgPerLToUmolPerL("10");
        benchmark::DoNotOptimize(
            tess::biologie::calculClairance(tess::biologie::ClearanceBoxes{"60", "70", "10", umol.text, tess::biologie::Sex::Homme}));
    }
}
BENCHMARK(BM_Clearance);

void BM_DateIntervalAndShift(benchmark::State& state)
{
    // Both calls cross the leap day: from 1 January to 1 March 2012 there are 31 + 29 = 60 days,
    // and 28 days before 1 March is 2 February.
    const year_month_day a{year{2012}, month{1}, day{1}}, b{year{2012}, month{3}, day{1}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(tess::datecalc::interval(a, b));
        benchmark::DoNotOptimize(tess::datecalc::shift(b, "-28"));
    }
}
BENCHMARK(BM_DateIntervalAndShift);

void BM_CalculDoses(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(tess::isotretinoin::calculDoses(65.0f, 120.0f, 0.7f, 30, ""));
    }
}
BENCHMARK(BM_CalculDoses);

void BM_EuroConversion(benchmark::State& state)
{
    // Amount and rate both go in as text, the rate with a decimal comma.
    for (auto _ : state) benchmark::DoNotOptimize(tess::euro::conversion("100", "6,55957"));
}
BENCHMARK(BM_EuroConversion);

void BM_JoursFeries(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(tess::holidays::holidaysMessage("2024"));
}
BENCHMARK(BM_JoursFeries);

void BM_ParseAndFormat(benchmark::State& state)
{
    for (auto _ : state) {
        // Surrounding spaces and a decimal comma are part of the input.
        benchmark::DoNotOptimize(tess::num::parseNumber(" 401,5 "));
        // 2.675 has no exact binary form; the nearest double lies slightly below it, which makes
        // this a borderline case for rounding to two decimals.
        benchmark::DoNotOptimize(tess::num::format0_00(2.675));
        // This date can only be read day first, since there is no month 31. The row reports the
        // three calls as one time.
        benchmark::DoNotOptimize(tess::dates::parseDate("31/01/2013"));
    }
}
BENCHMARK(BM_ParseAndFormat);

}  // namespace

// This main creates no QApplication, so a benchmark that needs widgets cannot be added here.
BENCHMARK_MAIN();
