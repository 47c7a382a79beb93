// Every window of both programs, from the call that opens it to the end of
// its first paint (on the screen), beside an empty QDialog of the same size opened the same way in
// the same iteration (built, shown, raised, activated, painted). Run it
// under Xvfb (xcb) and with QT_QPA_PLATFORM=offscreen:
//   bench-bin/bench_fenetres [--benchmark_filter=frmIMC]
// Each row reports the window's median time, and the counter "rapport":
// that median over the empty dialog's median of the same row. A new window
// joins the list with one line in fenetres().

#include "calculators/biologie/frmbio.h"
#include "calculators/calobs/frmcalobs.h"
#include "calculators/datecalc/frmdate.h"
#include "calculators/euro/frmeuro.h"
#include "calculators/imc/frmimc.h"
#include "calculators/isotretinoin/frmroac.h"
#include "calculators/peakflow/frmpf.h"
#include "calculators/ruffier/frmruffier.h"
#include "desk/notes/enregistrementnote.h"
#include "desk/notes/frmnotes.h"
#include "desk/postit/frmap.h"
#include "desk/postit/postitdesk.h"
#include "desk/postit/postitwindow.h"
#include "lumenkit/aboutbox.h"
#include "bench/depdbsource.h"
#include "platform/scriptedplatform.h"
#include "score/window/frmmessage.h"
#include "score/window/frmscore.h"
#include "services/calendar/frmcalend.h"
#include "services/window/stylememoire.h"
#include "shell/smallwindows/frmapro.h"
#include "tests/calculators/calobs/fauxshell.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kNotes = 10000;

// The program folder every window opens on: Dep.db, 10,000 personal notes,
// three sticky notes.
struct Contexte {
    QTemporaryDir dossier;
    tess::ScriptedPlatform platform;
    tess::calobs::test::FauxShell principale{platform};

    Contexte()
    {
        platform.setProgramFolder(dossier.path());
        principale.reglages.ReducedSize = -1;
        tess::bench::construitDepDb(dossier.filePath(QStringLiteral("Dep.db")));

        std::string notes;
        for (int n = 0; n < kNotes; ++n) {
            char titre[41];
            std::snprintf(titre, sizeof titre, "Patient %05d - suivi", (n * 7919) % kNotes);
            notes += tess::notes::encodeEnregistrement({titre, "Contrôle tensionnel dans trois mois."});
        }
        ecris(QStringLiteral("Notes.dat"), notes);
        ecris(QStringLiteral("Post-It.txt"), "\"Rappeler le laboratoire\"\r\n\"\"\r\n\"\"\r\n");
    }

    void ecris(const QString& nom, const std::string& octets)
    {
        QFile f(dossier.filePath(nom));
        f.open(QIODevice::WriteOnly);
        f.write(octets.data(), qint64(octets.size()));
    }
};

Contexte& contexte()
{
    static Contexte c;
    return c;
}

// What an opening gives: the window to watch, and how to close it again.
struct Ouverte {
    QWidget* fenetre = nullptr;
    std::function<void()> ferme;
};

Ouverte seule(QWidget* w)
{
    return {w, [w] {
                w->close();
                delete w;
            }};
}

Ouverte pageScore() { return seule(new tess::score::FrmScore(contexte().platform)); }

// The page a score window opens on, written before the clock starts.
std::function<void()> surLaPage(int onglet)
{
    return [onglet] {
        contexte().ecris(QStringLiteral("score.ini"), std::to_string(onglet) + "\r\n");
        contexte().ecris(QStringLiteral("Mess.cfg"), "1\r\n");  // no notice at closing
    };
}

Ouverte notesAutocollantes()
{
    auto* bureau = new tess::postit::PostItDesk(contexte().platform);
    bureau->loadFirstNote();
    bureau->showNote(0);
    return {bureau->note(0), [bureau] {
                bureau->removeTrayIcon();
                delete bureau;
            }};
}

struct Fenetre {
    const char* nom;
    std::function<Ouverte()> ouvre;
    std::function<void()> prepare = [] {};  // untimed, before each opening
};

template <typename F>
Ouverte calculatrice()
{
    return seule(new F(contexte().platform, contexte().principale));
}

const std::vector<Fenetre>& fenetres()
{
    static const std::vector<Fenetre> liste{
        {"FrmCalObs", calculatrice<FrmCalObs>},
        {"frmIMC", calculatrice<frmIMC>},
        {"frmRuffier", calculatrice<frmRuffier>},
        {"FrmPF", calculatrice<FrmPF>},
        {"FrmBio", calculatrice<FrmBio>},
        {"FrmDate", calculatrice<FrmDate>},
        {"FrmRoAc", calculatrice<FrmRoAc>},
        {"FrmEuro", calculatrice<FrmEuro>},
        {"frmNotes_10000", calculatrice<frmNotes>},
        {"FrmCalend", [] { return seule(new FrmCalend(contexte().platform)); }},
        {"PostIt", notesAutocollantes},
        {"FrmAP", [] { return seule(new tess::postit::FrmAP(QPixmap(43, 43))); }},
        {"FrmApro", [] { return seule(new FrmApro(contexte().platform, false, {1, 0, 0})); }},
        {"FrmAbout_Lumenkit", [] { return seule(new FrmAbout); }},
        {"score_LDL", pageScore, surLaPage(1)},
        {"score_Framingham", pageScore, surLaPage(2)},
        {"score_insuffisance", pageScore, surLaPage(3)},
        {"score_HTA", pageScore, surLaPage(4)},
        {"score_SCORE2", pageScore, surLaPage(5)},
        {"score_FrmMessage", [] { return seule(new tess::score::FrmMessage(contexte().platform)); }},
    };
    return liste;
}

// Notes when the first paint of one window is done: Qt paints a window, then
// puts the picture on the screen, inside the window system's expose event or
// update request; the watch lets the window handle that event itself and
// stops the clock at its end, before whatever the window left for later.
class GuettePeinture : public QObject {
public:
    QPointer<QWidget> fenetre;
    bool peinte = false;
    std::optional<std::chrono::steady_clock::time_point> fin;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (!fenetre) return false;
        if (evenement->type() == QEvent::Paint && objet == fenetre.data()) {
            peinte = true;
            return false;
        }
        const bool dessin = evenement->type() == QEvent::Expose || evenement->type() == QEvent::UpdateRequest;
        if (!dessin || peinte || objet != static_cast<QObject*>(fenetre->windowHandle())) return false;
        objet->event(evenement);
        if (peinte) fin = std::chrono::steady_clock::now();
        return true;
    }
};

GuettePeinture& guette()
{
    static GuettePeinture g;
    return g;
}

// Opens, waits for the first paint, closes; gives the seconds to the end of
// the paint and the window's size. Negative when no paint came within 5 s.
// What a closed window leaves to do (deletions, a program's work kept for
// its idle moments, timers Qt's controls start as they are built) is done
// before the next opening, so that no opening pays for the one before.
void laisseLeProgrammeAuRepos()
{
    auto* repartiteur = QAbstractEventDispatcher::instance();
    for (int passe = 0; passe < 50; ++passe) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!repartiteur->processEvents(QEventLoop::AllEvents)) break;
    }
}

double ouvreEtMesure(const std::function<Ouverte()>& ouvre, QSize* taille = nullptr)
{
    guette().peinte = false;
    guette().fin.reset();
    guette().fenetre = nullptr;
    const auto debut = std::chrono::steady_clock::now();
    Ouverte o = ouvre();
    guette().fenetre = o.fenetre;
    if (!o.fenetre->isVisible()) o.fenetre->show();
    o.fenetre->raise();
    o.fenetre->activateWindow();
    QElapsedTimer limite;
    limite.start();
    while (!guette().peinte && limite.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto peinteA = guette().fin.value_or(std::chrono::steady_clock::now());
    const double secondes = std::chrono::duration<double>(peinteA - debut).count();
    if (taille) *taille = o.fenetre->size();
    const bool peinte = guette().peinte;
    o.ferme();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    laisseLeProgrammeAuRepos();
    return peinte ? secondes : -1;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void mesure(benchmark::State& state, const Fenetre& f)
{
    QSize taille;
    f.prepare();
    if (ouvreEtMesure(f.ouvre, &taille) < 0) {  // once, unmeasured: files read, size known
        state.SkipWithError("fenêtre jamais peinte");
        return;
    }
    const auto dialogueVide = [taille] {
        auto* d = new QDialog;
        d->resize(taille);
        return seule(d);
    };
    std::vector<double> temps, vides;
    for (auto _ : state) {
        f.prepare();
        const double s = ouvreEtMesure(f.ouvre);
        const double v = ouvreEtMesure(dialogueVide);
        if (s < 0 || v < 0) {
            state.SkipWithError("fenêtre jamais peinte");
            return;
        }
        state.SetIterationTime(s);
        temps.push_back(s);
        vides.push_back(v);
    }
    state.counters["mediane_ms"] = mediane(temps) * 1e3;
    state.counters["vide_ms"] = mediane(vides) * 1e3;
    state.counters["rapport"] = mediane(temps) / mediane(vides);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tess::installeStyleMemoire();
    application.installEventFilter(&guette());
    for (const Fenetre& f : fenetres())
        benchmark::RegisterBenchmark(f.nom, [&f](benchmark::State& s) { mesure(s, f); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
