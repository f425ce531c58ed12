// Course grids on generated bases of about 400 and 1,600 courses: filling one teacher's grid
// (the courses of the teacher and their blocks), filling a planning of every teacher, and the
// diagnosis of a course for one duration, made afresh and kept (the grid keeps each duration's
// evaluation for the course under diagnosis).
//
// Measured (Release, machine shared, load average about 20 on 8 cores), CPU time:
// see docs/measured.md.

#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/cours/InfoGrilleCoursEmploi.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/planning/InfoGrilleCoursPlanning.h"
#include "grid/testing/GrilleCoursEssai.h"

#include "business/relations/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "timetable/base/Module.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <numeric>

namespace {

using namespace orv;

test::TBaseEssaiGeneree& Base(benchmark::State& state)
{
    return test::BaseGenereeUnique(uint32_t(state.range(0)) * 7 / 2);
}

TypeRessourceEx Prof(uint32_t n)
{
    return CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, n);
}

void BM_GrilleProfesseur(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = Base(state);
    test::TInfoCommuneGrilleCoursJourEssai commune(g.Base);
    std::vector<int32_t> jours(size_t(commune.FNbJoursMaster));
    std::iota(jours.begin(), jours.end(), 0);
    size_t i = 0;
    int64_t blocs = 0;
    for (auto _ : state) {
        TInfoGrilleCoursEmploi grille(&commune);
        grille.Dimensionner({0}, {0}, jours, commune.FNbHorairesMaster, 0);
        grille.SetRessourceGrille({Prof(g.Professeurs[i++ % g.Professeurs.size()])}, DomainePlein);
        grille.RecalculerBlocs(false, false);
        blocs += int64_t(grille.Blocs().size());
    }
    state.counters["blocs"] = double(blocs) / double(std::max<size_t>(i, 1));
}
BENCHMARK(BM_GrilleProfesseur)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_PlanningTousProfesseurs(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = Base(state);
    TInfoCommuneGrilleCoursPlanning commune(g.Base, {}, nullptr);
    std::vector<TypeRessourceEx> profs;
    for (uint32_t p : g.Professeurs)
        profs.push_back(Prof(p));
    int64_t blocs = 0, n = 0;
    for (auto _ : state) {
        TInfoGrilleCoursPlanning grille(&commune);
        grille.Dimensionner({1, 2, 3, 4, 5, 6}, {0}, {}, commune.FNbHorairesMaster, 0);
        grille.SetRessourceGrille(profs, DomainePlein);
        grille.RecalculerBlocs(false, false);
        blocs += int64_t(grille.Blocs().size());
        ++n;
    }
    state.counters["blocs"] = double(blocs) / double(std::max<int64_t>(n, 1));
    state.counters["professeurs"] = double(profs.size());
}
BENCHMARK(BM_PlanningTousProfesseurs)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

// range(1): 0 a new engine each time (the first diagnosis), 1 the same engine (kept).
void BM_DiagnosticCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = Base(state);
    test::TInfoCommuneGrilleCoursJourEssai commune(g.Base);
    auto grille = test::CreerEmploiEssai(commune, {Prof(g.Professeurs.front())}, DomainePlein);
    if (grille->Blocs().empty()) {
        state.SkipWithError("the teacher has no course");
        return;
    }
    TInfoCours* cours = grille->Blocs().front()->InfoCours;
    const TypePosition position = cours->Position;
    const bool garde = state.range(1) != 0;
    TDiagnosticGrilleCours garde_(grille.get());
    garde_.Diagnostiquer(cours, position);
    for (auto _ : state) {
        if (garde)
            garde_.Diagnostiquer(cours, position);
        else {
            TDiagnosticGrilleCours d(grille.get());
            d.Diagnostiquer(cours, position);
            benchmark::DoNotOptimize(d.GetDiagnostics());
        }
    }
}
BENCHMARK(BM_DiagnosticCours)->ArgsProduct({{400, 1600}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_timetable_base();
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv);
}
