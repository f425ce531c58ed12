// The waiting window as a long operation reports to it: Progresser on a shown window, with and
// without SXPOActualisationSurTimer. Without the option every call brings the bar up to date and
// repaints the window; with it, the bar is repainted at most every 500 ms and a call costs the
// repaint of what did not change plus the pending events: expect it at least x50 cheaper than
// a repaint per call. And the cost of one frame of the endless gauge (moved and painted).
//
// Reported: Progresser calls per second; gauge frames per second.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/SXGaugeInfinie.h"
#include "runtime/patience/SXSkinPatience.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

void Progresser(benchmark::State& state, TSXPatienceOptions AOptions)
{
    IPtr<IProgression> p(FairePossede<TSXSkinPatience>(nullptr, nullptr, AOptions, QStringLiteral("Placement des cours"))
                             .release());
    p->SetValeurMax(UINT32_MAX);
    p->Afficher();
    for (auto _ : state)
        p->Progresser(1);
    state.SetItemsProcessed(state.iterations());
    p->Masquer();
}

void BM_ProgresserRepeintAChaqueAppel(benchmark::State& state)
{
    Progresser(state, SXPOChiffreProgression);
}
BENCHMARK(BM_ProgresserRepeintAChaqueAppel)->Unit(benchmark::kMicrosecond);

void BM_ProgresserActualisationSurTimer(benchmark::State& state)
{
    Progresser(state, SXPOChiffreProgression | SXPOActualisationSurTimer);
}
BENCHMARK(BM_ProgresserActualisationSurTimer)->Unit(benchmark::kMicrosecond);

void BM_FrameJaugeInfinie(benchmark::State& state)
{
    int64_t maintenant = 0;
    TSXGaugeInfinie jauge(nullptr, [&] { return maintenant; });
    jauge.resize(300, jauge.height());
    jauge.show();
    // Exposed first, as in a shown waiting window: a window not yet exposed paints nothing.
    QApplication::processEvents();
    jauge.Start();
    for (auto _ : state) {
        maintenant += 10;
        jauge.Animer();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameJaugeInfinie)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
