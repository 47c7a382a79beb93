// QT_QPA_PLATFORM=offscreen bench-bin/bench_platform
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "platform/qtplatform.h"
#include "platform/soundplayer.h"
#include "services/window/adaptetaille.h"

namespace {

// Constructing the platform is part of every start: it must not set up
// the sound back end or the help viewer.
void BM_PlatformConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        tess::QtPlatform platform(QDir::tempPath(), QStringLiteral("Tessaline"));
        benchmark::DoNotOptimize(&platform);
    }
}
BENCHMARK(BM_PlatformConstruction);

// The first sound pays for loading the sound module and Qt Multimedia; the
// next ones do not.
void BM_FirstSound(benchmark::State& state)
{
    for (auto _ : state) {
        tess::SoundPlayer player(QStringLiteral(TESS_SOUND_MODULE));
        player.play(tess::SoundId::Tick);
    }
}
// Once per process: later runs would find Qt Multimedia already set up.
BENCHMARK(BM_FirstSound)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NextSound(benchmark::State& state)
{
    tess::SoundPlayer player(QStringLiteral(TESS_SOUND_MODULE));
    player.play(tess::SoundId::Tick);
    for (auto _ : state)
        player.play(tess::SoundId::Tick);
}
BENCHMARK(BM_NextSound)->Unit(benchmark::kMicrosecond);

// A window of the size of the biology table's, with 60 controls.
void BM_AdapteTaille(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QWidget window;
        window.resize(476, 339);
        for (int i = 0; i < 20; ++i) {
            new QLabel(QStringLiteral("Etiquette"), &window);
            new QPushButton(QStringLiteral("OK"), &window);
            new QComboBox(&window);
        }
        tess::ScalingFactors factors;
        state.ResumeTiming();
        tess::AdapteTaille(window, factors, QSize(1024, 768));
    }
}
BENCHMARK(BM_AdapteTaille)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
