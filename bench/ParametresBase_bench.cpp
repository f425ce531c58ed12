// The parameter section of a timetable base, written and read whole: the nine blocks with the
// default logo (a 168 x 84 picture, some 42 KB as a bitmap) and with no logo, at 20 and 144
// places a day. A section takes some tens of microseconds (Release, 2026: about 14 us to write
// and 20 us to read at 20 places, 32 and 40 us at 144, 30 and 65 us with the logo); the labels
// and the logo's bitmap are what grows.

#include "storage/testing/BaseParametresEssai.h"
#include "storage/parametres/Module.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;
using namespace orv::test;

// range(0): places a day (hours: places / 2); range(1): 1 with the default logo, 0 without.
void Preparer(TBaseParametresEssai& ABase, const benchmark::State& AEtat)
{
    ABase.Blocs().Temps->FPlacesParJour = uint32_t(AEtat.range(0));
    ABase.Blocs().Temps->FHeuresParJour = uint32_t(AEtat.range(0) / 2);
    ABase.Blocs().LibelleHeure->RemplirLibelleHeures(0, QStringLiteral("7h"));
    if (AEtat.range(1) == 0)
        ABase.Blocs().EtablissementEntete->FBitmapLogo = QImage();
}

void BM_Section_Ecrire(benchmark::State& state)
{
    TBaseParametresEssai base;
    Preparer(base, state);
    for (auto _ : state) {
        const QByteArray octets = base.Ecrire(VersionCouranteParametres());
        benchmark::DoNotOptimize(octets.constData());
    }
}

void BM_Section_Lire(benchmark::State& state)
{
    TBaseParametresEssai source;
    Preparer(source, state);
    const QByteArray octets = source.Ecrire(VersionCouranteParametres());
    TBaseParametresEssai base;
    for (auto _ : state)
        benchmark::DoNotOptimize(base.Lire(octets));
    state.counters["octets"] = double(octets.size());
}

BENCHMARK(BM_Section_Ecrire)->Args({20, 0})->Args({144, 0})->Args({20, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section_Lire)->Args({20, 0})->Args({144, 0})->Args({20, 1})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_storage_parametres();
    return orv::bench::ExecuterBancs(argc, argv);
}
