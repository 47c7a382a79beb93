// A window of 50 LumenButtons:
//  - Idle: one second of event loop with nothing happening. The CPU column
//    is the CPU the user-interface thread used in that second (no timer runs
//    while the pointer is over no button).
//  - IdleWithPointerOverOne: the same with the pointer resting over one
//    button, whose hover poll then ticks every 100 ms; counter "polling"
//    is the number of buttons whose poll runs.
//  - StateChange: one button goes hot and back; counters give the paint
//    events of that button, of the 49 others and of the window.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench-bin/lumenkit_bench

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "lumenkit/pointerprobe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

using namespace Lumenkit;

namespace {

class PaintCounter : public QObject
{
public:
    std::map<const QObject*, int> paints;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// The pointer stays where the benchmark puts it.
struct StillPointer : PointerProbe
{
    QPoint pointer;
    ScreenRect rect;
    QPoint pointerPosition() const override { return pointer; }
    ScreenRect windowRect(const QWidget&) const override { return rect; }
};

struct ButtonWindow
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::vector<LumenButton*> buttons;
    PaintCounter counter;

    ButtonWindow()
    {
        window->resize(10 * 70 + 10, 5 * 30 + 10);
        window->installEventFilter(&counter);
        for (int i = 0; i < 50; ++i) {
            PropertyBag bag{{"Style", i % 2 ? 1 : 3},
                            {"Caption", QStringLiteral("Bouton %1").arg(i + 1)},
                            {"Focus", true}};
            LumenButton* b = createButton(bag, window.get());
            b->setGeometry(10 + (i % 10) * 70, 10 + (i / 10) * 30, 65, 22);
            b->installEventFilter(&counter);
            buttons.push_back(b);
        }
        window->show();
        runLoop(200); // first paint done
        counter.paints.clear();
    }

    static void runLoop(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    int paintsOf(const QObject* o) const
    {
        const auto it = counter.paints.find(o);
        return it == counter.paints.end() ? 0 : it->second;
    }
};

void Idle(benchmark::State& state)
{
    ButtonWindow w;
    for (auto _ : state)
        ButtonWindow::runLoop(1000);
    int polling = 0;
    for (const LumenButton* b : w.buttons)
        polling += b->isPollRunning() ? 1 : 0;
    state.counters["polling"] = polling;
    state.counters["paints"] = double(w.counter.paints.size());
}
BENCHMARK(Idle)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void IdleWithPointerOverOne(benchmark::State& state)
{
    ButtonWindow w;
    auto probe = std::make_shared<StillPointer>();
    probe->rect = {0, 0, 65, 22};
    probe->pointer = {10, 10};
    LumenButton* hovered = w.buttons[17];
    hovered->setPointerProbe(probe);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), hovered->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hovered, &move);
    ButtonWindow::runLoop(50);
    w.counter.paints.clear();
    for (auto _ : state)
        ButtonWindow::runLoop(1000);
    int polling = 0;
    for (const LumenButton* b : w.buttons)
        polling += b->isPollRunning() ? 1 : 0;
    state.counters["polling"] = polling;
    state.counters["paints"] = w.paintsOf(hovered);
}
BENCHMARK(IdleWithPointerOverOne)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void StateChange(benchmark::State& state)
{
    ButtonWindow w;
    LumenButton* target = w.buttons[23];
    int changes = 0;
    for (auto _ : state) {
        target->Boutons_SetState(BoutonSelectionne);
        QCoreApplication::processEvents();
        target->Boutons_SetState(BoutonNormal);
        QCoreApplication::processEvents();
        changes += 2;
    }
    int others = 0;
    for (const LumenButton* b : w.buttons) {
        if (b != target)
            others += w.paintsOf(b);
    }
    state.counters["changes"] = changes;
    state.counters["paints_button"] = w.paintsOf(target);
    state.counters["paints_others"] = others;
    state.counters["paints_window"] = w.paintsOf(w.window.get());
}
BENCHMARK(StateChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
