// The user's sort fields on the rooms of bases of 300, 3,000 and 30,000 rooms (names and codes
// in scrambled orders): each sort field sorts every room; the whole run should grow as n log n
// (x10 in rooms, about x13 at most in time). Then reading whether the settings are modified, on
// fresh settings and on settings whose display states hold many changed entries: the same cost.
//
// Measured (Release, median of 9 runs, machine at load 15 to 20), CPU time from 3,000 to 30,000
// rooms: by code 2.11 -> 24.7 ms (x11.7), by name 2.17 -> 26.3 ms (x12.1); by long label and by
// site x10.5 and x12.6 (median of 5).
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_parametres_utilisateur.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/Module.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/TriSelonChampsTri.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;
using CT = TypeParamChampTri;

// One base at a time (each one is the open base of rank 0).
struct TBaseSalles
{
    explicit TBaseSalles(uint32_t ANombre)
    {
        for (uint32_t i = 0; i < ANombre; ++i) {
            // Names, codes and first names in three different scrambled orders.
            const uint32_t n = (i * 7919u) % ANombre;
            const uint32_t c = (i * 104729u) % ANombre;
            const uint32_t s = Base.Salle(QStringLiteral("Salle %1").arg(n, 6, 10, QLatin1Char('0')));
            TypeRessource r = Base.Base->XiRessource()->Get(s);
            r.Code = QStringLiteral("S%1").arg(c, 6, 10, QLatin1Char('0'));
            Base.Base->XiRessource()->ModifierCS(s, r);
            Salles.push_back(s);
        }
    }
    test::TBaseEssaiVide Base;
    std::vector<uint32_t> Salles;
};

// Freed by main before the application goes.
Possede<TBaseSalles> GBase;
uint32_t GNombre = 0;

TBaseSalles& BaseSalles(uint32_t ANombre)
{
    if (!GBase || GNombre != ANombre) {
        GBase.reset();
        GBase = FairePossede<TBaseSalles>(ANombre);
        GNombre = ANombre;
    }
    return *GBase;
}

void BM_TrierSalles(benchmark::State& state)
{
    TBaseSalles& b = BaseSalles(uint32_t(state.range(0)));
    const TypeParamsChampTri champs{CT(state.range(1))};
    for (auto _ : state)
        benchmark::DoNotOptimize(TrierNumerosSelonChampsTri(*b.Base.Base, TypeCategorieRessource::CR_Salles,
                                                            TypeGenreAffichage::GA_Liste, b.Salles, champs));
    state.counters["par_salle"] = benchmark::Counter(double(b.Salles.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TrierSalles)
    ->ArgsProduct({{300, 3000, 30000}, {int(CT::CT_Code), int(CT::CT_Nom), int(CT::CT_LibelleLong), int(CT::CT_Site)}})
    ->ArgNames({"salles", "champ"})
    ->Unit(benchmark::kMillisecond);

void BM_SontModifies(benchmark::State& state)
{
    TBaseSalles& b = BaseSalles(300);
    TParametresUtilisateur p(*b.Base.Base);
    for (int64_t i = 0; i < state.range(0); ++i)
        p.AffichageDetailsDesSeances.Affecter(QStringLiteral("Colonne%1").arg(i), TypeValeurProp::DepuisInteger(int32_t(i)));
    p.SetSontModifies(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.SontModifies());
}

BENCHMARK(BM_SontModifies)->Arg(0)->Arg(10000)->ArgName("changements");

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_users_parametres();
    const int resultat = orv::bench::ExecuterBancs(argc, argv);
    GBase.reset();
    return resultat;
}
