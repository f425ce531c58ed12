// The vIZ course files of 35 weeks (EcrireSemaineVIZ, weeks 1 to 35, every class of a generated
// base) for about 500 and 2,000 placed courses: each week's file walks every course of the base
// once to list those of the classes, then writes one line per course of the week with its
// teachers, classes and rooms of that week. Four times the courses should cost at most four
// times the time; the counter gives the time per week file. Measured (Release, load 10): 69 ms
// of CPU for the 35 files of 500 courses (2.0 ms a file), 226 ms for 2,000 (6.4 ms a file),
// x3.3 for x4.
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_export_viz.

#include "business/testing/GenerateurBaseEssai.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/Module.h"
#include "exchange/viz/SemaineVIZ.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "printing/listes/DecompteImp.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace orv;

constexpr uint32_t KSemaines = 35;

void BM_FichiersVIZ(benchmark::State& AState)
{
    InitialiserModule_exchange_viz();
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(uint32_t(AState.range(0)) * 7 / 2);
    QTemporaryDir dossier;
    TContexteTypesOV contexte;
    contexte.Base = g.Base;
    Possede<TViewExportBase_eStarSA> vueBase = Creer<TViewExportBase_eStarSA>(contexte);
    vueBase->SetTableActive(0);
    TViewExportCibleOV vueCible;
    {
        // The dialog's settings, kept in the bench's own folder.
        TExportSauvegaredeFormat_eStarSA reglages(dossier.path());
        QString repertoire;
        TypeChoixDonneesImp choix{};
        reglages.InitialiserLesParametresDExport(*vueBase, vueCible, repertoire, choix);
    }
    vueCible.OptionsFormat().SetDureeSequenceEnMn(55);
    const std::vector<uint32_t>& classes = g.Classes;
    for (auto _ : AState)
        for (uint32_t s = 1; s <= KSemaines; ++s)
            benchmark::DoNotOptimize(EcrireSemaineVIZ(*vueBase, vueCible, dossier.path(), s, classes));
    AState.counters["cours"] = double(g.Cours.size());
    AState.counters["par_fichier"] =
        benchmark::Counter(double(KSemaines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FichiersVIZ)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_FichiersVIZ", 4, 4}});
}
