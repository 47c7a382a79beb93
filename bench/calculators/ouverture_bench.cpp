// Opening a toolbar calculator, from the click on its toolbar button to
// the window painted, beside an empty window of the same size and kind
// opened the same way (the main window hides, the window shows, raises and
// activates). Both run in the same process, one after the other, so that
// the ratio says what the calculator itself costs.

#include "lumenkit/lumenbutton.h"
#include "platform/scriptedplatform.h"
#include "shell/window/frmchoix.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// Notes the first paint of the top-level window named `fenetre`.
class GuettePeinture : public QObject {
public:
    // Object name to wait for. The filter sees the paints of the whole application, so this must
    // be set before each opening, or the paint of another window would count.
    QString fenetre;
    bool peinte = false;

protected:
    // Installed on the application object, it is offered every widget's events. The isWindow()
    // test leaves out child widgets, and returning false lets each event go on to its receiver, so
    // the watch changes nothing in what is measured.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(objet);
            if (w && w->isWindow() && w->objectName() == fenetre) peinte = true;
        }
        return false;
    }
};

// Members are destroyed in reverse order: the main window goes before the platform it was built
// on, and the temporary folder goes last.
struct Banc {
    QTemporaryDir dossier;
    tess::ScriptedPlatform platform;
    std::unique_ptr<tess::FrmChoix> principale;
    GuettePeinture guette;

    Banc()
    {
        platform.setProgramFolder(dossier.path());
        principale = std::make_unique<tess::FrmChoix>(platform);
        principale->show();
        qApp->installEventFilter(&guette);
        // Lets the main window's own first events run now, so that they do not fall inside the
        // first timed opening.
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<Banc> g_banc;  // made after the application, gone before it

// Built on the first call rather than at static initialisation, because widgets need the
// QApplication that main() creates.
Banc& banc()
{
    if (!g_banc) g_banc = std::make_unique<Banc>();
    return *g_banc;
}

// Hidden windows of the same name are passed over; the result is null when none is visible.
QWidget* ouverte(const QString& nom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom && w->isVisible()) return w;
    return nullptr;
}

// Waits for the paint; false after 5 s without one.
bool attendPeinture()
{
    // The caller must have cleared `peinte` before opening, otherwise the loop ends at once on an
    // old paint. AllEvents does not wait for new events, so the loop polls.
    QElapsedTimer limite;
    limite.start();
    while (!banc().guette.peinte && limite.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return banc().guette.peinte;
}

// Needs a non-null window. Deletions posted by close() are carried out here, so the next opening
// does not pay for them and `w` may be dangling afterwards. The main window comes back because
// each opening starts from it visible.
void ferme(QWidget* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    banc().principale->show();
    QCoreApplication::processEvents();
}

// Opens the calculator once, untimed, just to read its size; 400 x 300 serves when no window of
// that name is visible right after the click.
QSize tailleDe(int bouton, const QString& nom)
{
    emit banc().principale->toolbarButton(bouton)->Click();
    QWidget* w = ouverte(nom);
    const QSize taille = w ? w->size() : QSize(400, 300);
    if (w) ferme(w);
    return taille;
}

void calculatrice(benchmark::State& state, int bouton, const char* nom)
{
    Banc& b = banc();
    for (auto _ : state) {
        // Both are set before the click, since a paint may already come while the click's handlers
        // run.
        b.guette.fenetre = QLatin1String(nom);
        b.guette.peinte = false;
        const auto debut = std::chrono::steady_clock::now();
        emit b.principale->toolbarButton(bouton)->Click();
        if (!attendPeinture()) {
            state.SkipWithError("fenêtre jamais peinte");
            break;
        }
        const auto fin = std::chrono::steady_clock::now();
        // Only the span from click to paint is reported; the closing below stays out of it.
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        ferme(ouverte(QLatin1String(nom)));
    }
}

void fenetreVide(benchmark::State& state, int bouton, const char* nom)
{
    Banc& b = banc();
    const QSize taille = tailleDe(bouton, QLatin1String(nom));
    for (auto _ : state) {
        b.guette.fenetre = QStringLiteral("FenetreVide");
        b.guette.peinte = false;
        const auto debut = std::chrono::steady_clock::now();
        auto* vide = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        vide->setObjectName(QStringLiteral("FenetreVide"));
        // Nothing else owns this window: close() posts its deletion and ferme() carries it out.
        vide->setAttribute(Qt::WA_DeleteOnClose);
        vide->setFixedSize(taille);
        b.principale->hide();
        vide->show();
        vide->raise();
        vide->activateWindow();
        if (!attendPeinture()) {
            state.SkipWithError("fenêtre vide jamais peinte");
            break;
        }
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        ferme(vide);
    }
}

}  // namespace

// Rows go in pairs with the same button number and object name; in fenetreVide these serve only to
// find the size to copy. The name must match the window's objectName, or the wait runs to its 5 s
// limit.
BENCHMARK_CAPTURE(calculatrice, frmIMC, 1, "frmIMC")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(fenetreVide, taille_frmIMC, 1, "frmIMC")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(calculatrice, frmRuffier, 2, "frmRuffier")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(fenetreVide, taille_frmRuffier, 2, "frmRuffier")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(calculatrice, FrmDate, 4, "FrmDate")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(fenetreVide, taille_FrmDate, 4, "FrmDate")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The widgets must be destroyed while the application still exists; left to static
    // destruction, they would outlive it.
    g_banc.reset();
    return 0;
}
