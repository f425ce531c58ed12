// The course sheet's editability summary and the column catalogue.
//   EditabiliteCours:  merges the summaries of the first 100, 1,000 and 10,000 courses of one
//                      generated base (test::TBaseEssaiGeneree, seed 1, about 10,500 courses), the
//                      first with Remplacer, the others merged. The counter "par_cours" is the
//                      time of one course: each merge reads one course and a few relations by
//                      ordered searches, so from 1,000 to 10,000 courses the total time should
//                      grow about tenfold (x11 at most), the time per course staying flat.
//   CatalogueColonnes: creates and titles the default entries of every list kind (the eight
//                      helpers registered in a new catalogue); "par_entree" is the time of one
//                      entry.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_colonnes.

#include "business/rubriques/EditabiliteCours.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/relations/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "presentation/colonnes/InfosColonne.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace orv;

// About 10,500 courses: 2/7 of the relations asked.
constexpr uint32_t RelationsDeLaBase = 37000;

void BM_EditabiliteCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsDeLaBase);
    const size_t nombre = std::min(size_t(state.range(0)), g.Cours.size());
    int64_t cours = 0;
    for (auto _ : state) {
        TypeEditabiliteCours e;
        InitialiserEditabilite(e);
        for (size_t i = 0; i < nombre; ++i)
            AjouterEditabiliteCoursNumero(*g.Base, e, g.Cours[i], i == 0);
        benchmark::DoNotOptimize(e);
        cours += int64_t(nombre);
    }
    state.counters["par_cours"] = benchmark::Counter(double(cours), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cours"] = double(nombre);
}

void BM_CatalogueColonnes(benchmark::State& state)
{
    int64_t entrees = 0;
    for (auto _ : state) {
        TXiInfosColonne catalogue;
        catalogue.RegisterHelper(ClasseHelper<TColonneCoursHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneCoursNonPlacesHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneCoursImpressionHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneCoursImpressionPourAbsencesHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneCoursAbsenceHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneAbsenceEleveHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneParentsHelper>());
        catalogue.RegisterHelper(ClasseHelper<TColonneGrilleAbsenceEleveHelper>());
        catalogue.CreerColonnesParDefaut(TypeAcces::Modification, false, false);
        entrees += catalogue.NombreArticles();
    }
    state.counters["par_entree"] =
        benchmark::Counter(double(entrees), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EditabiliteCours)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueColonnes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_EditabiliteCours", 11, 10}});
}
