// Dep.db and its windows. Run with QT_QPA_PLATFORM=offscreen or under Xvfb:
//   bench_depdb
// BM_RechercheDep: one look-up of a theoretical peak flow (a choice in a
// list of FrmPF). BM_Ouverture*: a window built, shown, painted and closed,
// beside an empty QDialog treated the same way; the counter "rapport"
// of each window is its time over the empty dialog's (last run).

#include "calculators/biologie/frmbio.h"
#include "calculators/peakflow/frmpf.h"
#include "bench/depdbsource.h"
#include "platform/scriptedplatform.h"
#include "services/database/depdbbuild.h"
#include "services/window/shellservices.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class Principale : public tess::ShellServices {
public:
    explicit Principale(tess::Platform& platform) : m_platform(platform) {}
    const tess::ShellSettings& settings() const override { return m_reglages; }
    bool isMainWindowNormal() const override { return false; }
    void showMainWindow() override {}
    tess::ScalingFactors& scalingFactors() override { return m_facteurs; }
    tess::Platform& platform() override { return m_platform; }

private:
    tess::Platform& m_platform;
    tess::ShellSettings m_reglages;
    tess::ScalingFactors m_facteurs;
};

struct Contexte {
    QTemporaryDir dossier;
    tess::ScriptedPlatform platform;
    Principale principale{platform};
    Contexte()
    {
        platform.setProgramFolder(dossier.path());
        tess::bench::construitDepDb(dossier.filePath(QStringLiteral("Dep.db")));
    }
};

Contexte& contexte()
{
    static Contexte c;
    return c;
}

double g_dialogueVide = 0;  // seconds per opening of the empty dialog

// Built, shown and painted once, then closed and destroyed.
template <typename Fabrique>
double ouvre(Fabrique fabrique)
{
    const auto debut = std::chrono::steady_clock::now();
    QWidget* fenetre = fabrique();
    fenetre->show();
    fenetre->repaint();
    QCoreApplication::processEvents();
    fenetre->close();
    delete fenetre;
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

template <typename Fabrique>
void mesure(benchmark::State& state, Fabrique fabrique, bool reference)
{
    double total = 0;
    for (auto _ : state) {
        const double s = ouvre(fabrique);
        state.SetIterationTime(s);
        total += s;
    }
    const double moyenne = total / double(state.iterations());
    if (reference) g_dialogueVide = moyenne;
    if (g_dialogueVide > 0) state.counters["rapport"] = moyenne / g_dialogueVide;
}

void BM_RechercheDep(benchmark::State& state)
{
    tess::depdb::DepDatabase base(contexte().dossier.filePath(QStringLiteral("Dep.db")));
    const auto& tables = tess::depdb::peakFlowTables();
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& table = tables[i % tables.size()];
        const QString taille = QString::number(160 + 5 * int(i % 5));
        benchmark::DoNotOptimize(base.lookupDep(table, taille));
        ++i;
    }
}
BENCHMARK(BM_RechercheDep);

void BM_OuvertureDialogueVide(benchmark::State& state)
{
    mesure(state, [] {
        auto* d = new QDialog;
        d->resize(496, 428);
        return d;
    }, true);
}
BENCHMARK(BM_OuvertureDialogueVide)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OuvertureFrmPF(benchmark::State& state)
{
    mesure(state, [] { return new FrmPF(contexte().platform, contexte().principale); }, false);
}
BENCHMARK(BM_OuvertureFrmPF)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OuvertureFrmBio(benchmark::State& state)
{
    mesure(state, [] { return new FrmBio(contexte().platform, contexte().principale); }, false);
}
BENCHMARK(BM_OuvertureFrmBio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
