// The module detail's lines on a hand-made base (test::TBaseDetailCursusEssai): 200 modules of
// 20 subjects each (from a pool of 60 subjects, with durations over 6 course types, every
// fourth subject with other durations from one module to the next, every fifth under one of 3
// choice labels):
//   InitialiserDetail/n:      Initialiser of the detail of n selected modules (1, 20, 200);
//   ModifierDureeSelection/n: a duration of one course type changed for every line of the
//                             detail of n modules (the recording service of the tests writes it
//                             into the base), then the selected lines rebuilt.
// Equal lines merge through a hash of their content and the lines are sorted once, so the cost
// grows with the subject entries (x10 modules: about x10, at most about x12).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_detail_module.

#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"
#include "screens/cursus/detail/testing/MondeDetailModuleEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreModulesBanc = 200;
constexpr uint32_t MatieresParModule = 20;
constexpr uint32_t TypesBanc = 6;

struct TBaseDetailModuleBanc : test::TBaseDetailCursusEssai
{
    TBaseDetailModuleBanc()
    {
        for (uint32_t t = 0; t < TypesBanc; ++t)
            Types.push_back(Typologie(QStringLiteral("Type %1").arg(t)));
        std::vector<uint32_t> matieres;
        for (uint32_t i = 0; i < 60; ++i)
            matieres.push_back(Matiere(QStringLiteral("Matière %1").arg(i), QStringLiteral("M%1").arg(i), i * 4099));
        std::vector<uint32_t> libelles;
        for (uint32_t i = 0; i < 3; ++i)
            libelles.push_back(Libelle(QStringLiteral("Options %1").arg(i), 2));
        for (uint32_t m = 0; m < NombreModulesBanc; ++m) {
            const uint32_t module = Module(QStringLiteral("Module %1").arg(m), QStringLiteral("MO%1").arg(m), {});
            Modules.push_back(module);
            for (uint32_t s = 0; s < MatieresParModule; ++s) {
                const uint32_t libelle = s % 5 == 0 ? libelles[s % libelles.size()] : 0;
                const uint32_t e = Entree(matieres[(m + s) % matieres.size()], TypeGenreApport::ApportModule, module, libelle, 3);
                for (uint32_t t = 0; t < TypesBanc; ++t)
                    Apport(e, Types[t], s % 4 == 0 ? int32_t(1000 + m * 25) : int32_t(500 * (t + 1)));
            }
        }
    }

    std::vector<uint32_t> Types;
    std::vector<uint32_t> Modules;
    TContexteCursus C{*F.Base, P, {}};
};

TBaseDetailModuleBanc& BaseDetailModule()
{
    static Possede<TBaseDetailModuleBanc> base = FairePossede<TBaseDetailModuleBanc>();
    return *base;
}

void BM_InitialiserDetail(benchmark::State& state)
{
    TBaseDetailModuleBanc& b = BaseDetailModule();
    const std::vector<uint32_t> selection(b.Modules.begin(), b.Modules.begin() + state.range(0));
    TAffichageDetailModule detail(b.C);
    for (auto _ : state) {
        detail.Initialiser(selection);
        benchmark::DoNotOptimize(detail.NombreLignes());
    }
    state.counters["lignes"] = double(detail.NombreLignes());
}

void BM_ModifierDureeSelection(benchmark::State& state)
{
    TBaseDetailModuleBanc& b = BaseDetailModule();
    const std::vector<uint32_t> selection(b.Modules.begin(), b.Modules.begin() + state.range(0));
    const IPtr<test::TServiceMatiereCursusEssai> service = CreerPartage<test::TServiceMatiereCursusEssai>(*b.F.Base);
    TAffichageDetailModule detail(b.C);
    detail.Initialiser(selection);
    int32_t duree = 100;
    for (auto _ : state) {
        std::vector<int32_t> toutes;
        for (int32_t l = 1; l <= detail.NombreLignes(); ++l)
            toutes.push_back(l);
        detail.SetSelection(toutes);
        duree = duree == 100 ? 200 : 100;
        (void)service->ModifierQuotitesPourTableau(detail.GetMatiereCursusSelectionnes(), b.Types.front(), duree,
                                                  TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        detail.MettreAJourAffichageSelection();
        benchmark::DoNotOptimize(detail.NombreLignes());
    }
    state.counters["lignes"] = double(detail.NombreLignes());
}

BENCHMARK(BM_InitialiserDetail)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModifierDureeSelection)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserDetail", 12, 10},
                                                  {"BM_ModifierDureeSelection", 12, 10}});
}
