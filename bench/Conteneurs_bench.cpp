// Bulk insertion into each value container, at 10^5 and 10^6 elements. The containers report
// capacities that grow by small constant steps (sets +6, index tables +5, associations +20,
// mappings +10); the storage behind them must still grow geometrically, so the time per
// element stays flat from 10^5 to 10^6 (the "BigO" line: N, not N^2).
//
// Keys are inserted in ascending order: sorted containers then append at the end, so the cost
// measured is that of the storage growth, not of shifting elements to make room (which is
// inherent to a sorted array and the same at any growth rule).

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalCardinal.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/ListeCardinal.h"
#include "values/conteneurs/MappingCardinalCardinal.h"
#include "values/conteneurs/Stockage.h"
#include "values/conteneurs/TableauIndices.h"
#include "values/conteneurs/TypeTableauIndices.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <memory>

namespace {

using namespace orv;

void BM_EnsembleAjouter(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        EnsembleCardinal e;
        for (uint32_t i = 0; i < n; ++i)
            e.Ajouter(i);
        benchmark::DoNotOptimize(e.Count());
    }
    state.SetComplexityN(state.range(0));
}

void BM_ListeAjouter(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        ListeCardinal l;
        for (uint32_t i = 0; i < n; ++i)
            l.Ajouter(i);
        benchmark::DoNotOptimize(l.Count());
    }
    state.SetComplexityN(state.range(0));
}

void BM_ListeCopieSurEcriture(benchmark::State& state)
{
    // A copy taken whenever the count doubles: each costs one private copy at the next write,
    // so the copies add up to about 2n elements.
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        ListeCardinal l;
        ListeCardinal instantane;
        for (uint32_t i = 0; i < n; ++i) {
            l.Ajouter(i);
            if ((i & (i - 1)) == 0)
                instantane = l;
        }
        benchmark::DoNotOptimize(instantane.Count());
    }
    state.SetComplexityN(state.range(0));
}

void BM_PileAjouter(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        TPile p;
        for (int32_t i = 0; i < n; ++i)
            p.Add(i);
        benchmark::DoNotOptimize(p.Len());
    }
    state.SetComplexityN(state.range(0));
}

void BM_FileAjouterExtraire(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        TStockage f(false);
        for (int32_t i = 0; i < n; ++i)
            f.Add(i);
        int64_t somme = 0;
        while (f.Encore())
            somme += f.Extraire();
        benchmark::DoNotOptimize(somme);
    }
    state.SetComplexityN(state.range(0));
}

void BM_TypeTableauIndicesAjouter(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        TypeTableauIndices t;
        InitialiserTableauIndices(t);
        for (uint32_t i = 0; i < n; ++i)
            AjouterDansTableauIndices(i, t);
        benchmark::DoNotOptimize(t.NombreElements);
    }
    state.SetComplexityN(state.range(0));
}

void BM_TTableauIndicesAjouter(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        Possede<TTableauIndices> t(Creer<TTableauIndices>(16));
        for (uint32_t i = 0; i < n; ++i)
            t->AjouterUnIndice(i);
        benchmark::DoNotOptimize(t->NombreElements());
    }
    state.SetComplexityN(state.range(0));
}

void BM_AssociationSetValeur(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        Possede<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(0u, true));
        for (uint32_t i = 1; i <= n; ++i)
            a->SetValeur(i, i);
        benchmark::DoNotOptimize(a->NombreCles());
    }
    state.SetComplexityN(state.range(0));
}

void BM_MappingSetValeur(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        MappingCardinalCardinal m;
        m.Initialiser(true);
        for (uint32_t i = 1; i <= n; ++i)
            m.SetValeur(i, i);
        benchmark::DoNotOptimize(m.NombreCles());
    }
    state.SetComplexityN(state.range(0));
}

#define ORV_TAILLES(bm) \
    BENCHMARK(bm)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

ORV_TAILLES(BM_EnsembleAjouter);
ORV_TAILLES(BM_ListeAjouter);
ORV_TAILLES(BM_ListeCopieSurEcriture);
ORV_TAILLES(BM_PileAjouter);
ORV_TAILLES(BM_FileAjouterExtraire);
ORV_TAILLES(BM_TypeTableauIndicesAjouter);
ORV_TAILLES(BM_TTableauIndicesAjouter);
ORV_TAILLES(BM_AssociationSetValeur);
ORV_TAILLES(BM_MappingSetValeur);

} // namespace

int main(int argc, char** argv)
{
    // Keep the blocks of every size in the heap between iterations. Otherwise the large blocks
    // of the 10^6 runs go back to the system at each free and are faulted in again page by page,
    // which measures the virtual memory of the machine rather than the containers.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    return orv::bench::ExecuterBancs(argc, argv);
}
