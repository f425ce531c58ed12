// What rebuilding a planning grid costs: 100 resources (the slices) over 5 days, 20 rows a day,
// with 500, 1,000 and 2,000 courses each shown on two resources (a teacher and a class). One
// rebuild is what the view does after every change: the visible tabs taken, the blocks
// redeclared with their marks kept, the colliding blocks laid out in tabs, the tabs chosen again.
// Doubling the courses should cost at most about 2.5 times the time. A second measure lays out
// one slice holding 50 blocks that all overlap (50 tabs in one group).
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace orv;

namespace {

constexpr int32_t NbRessources = 100;
constexpr int32_t NbJours = 5;
constexpr int32_t NbHoraires = 20;
// Resources 0 to 49 are teachers, 50 to 99 classes.
constexpr int32_t NbProfs = 50;

struct Planning
{
    explicit Planning(int32_t ANbCours) : Grille(&Commune)
    {
        Commune.FNbHorairesMaster = NbHoraires;
        Commune.FNbPlagesMaster = NbJours;
        Commune.FTailleSequenceMaster = 2;
        Grille.Dimensionner(IntervallePlages(0, NbJours), {0, 1}, IntervalleEntiers(0, NbRessources), NbHoraires, 0);
        // A timetable being built: each teacher's courses take distinct hours of the week (50
        // hours of two rows), and the class met at an hour is chosen so that classes do not
        // collide; one course in twenty is put at the hour of the course before it, with the
        // same teacher and class: a clash, laid out in tabs on both resources. The clashes grow
        // with the courses, as the blocks do.
        for (int32_t i = 0; i < ANbCours; ++i) {
            const int32_t base = i % 20 == 1 ? i - 1 : i;
            const int32_t prof = base % NbProfs;
            const int32_t rang = base / NbProfs;
            const int32_t heure = (prof * 7 + rang * 3) % (NbJours * NbHoraires / 2);
            const int32_t classe = NbProfs + (prof + heure) % (NbRessources - NbProfs);
            const TypeCouloirs couloirs = i % 4 == 0 ? CouloirsDe({0}) : CouloirsDe({0, 1});
            Grille.Cours.push_back({uint32_t(i + 1), test::PositionEssai(heure / (NbHoraires / 2), (heure % (NbHoraires / 2)) * 2, 2,
                                                                         {prof, classe}, couloirs)});
        }
        Grille.RecalculerBlocs(true, true);
        Rangeur.Ranger(Grille);
        // Some courses selected, as after a click.
        for (size_t b = 0; b < Grille.Blocs().size(); b += 97)
            Grille.Blocs()[b]->Marquer(TypeMarqueBloc::cBlocSelectionne);
    }
    ~Planning() { Grille.Vider(); }

    void Reconstruire()
    {
        const TypeDictionnaireMarques visibles = Rangeur.GetBlocsVisibles();
        Grille.RecalculerBlocs(true, true);
        Rangeur.Ranger(Grille);
        Rangeur.SetBlocsVisibles(visibles);
    }

    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai Grille;
    TRangeurBlocsParCliques Rangeur;
};

void BM_ReconstructionPlanning(benchmark::State& state)
{
    Planning p(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        p.Reconstruire();
        benchmark::DoNotOptimize(p.Rangeur.NbGroupesOnglets());
    }
    state.counters["blocs"] = double(p.Grille.Blocs().size());
    state.counters["groupes"] = double(p.Rangeur.NbGroupesOnglets());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReconstructionPlanning)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_RangementCinquanteBlocsChevauchants(benchmark::State& state)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = NbHoraires;
    test::TInfoGrilleEssai grille(&commune);
    grille.Dimensionner({0}, {0}, {1}, NbHoraires, 0);
    for (uint32_t n = 1; n <= 50; ++n)
        grille.Cours.push_back({n, test::PositionEssai(0, int32_t(n % 3), 4, {1})});
    grille.RecalculerBlocs(false, false);
    TRangeurBlocsParCliques rangeur;
    for (auto _ : state) {
        rangeur.Ranger(grille);
        benchmark::DoNotOptimize(rangeur.NbOngletsDansGroupe(0));
    }
    state.counters["onglets"] = double(rangeur.NbOngletsDansGroupe(0));
    grille.Vider();
}
BENCHMARK(BM_RangementCinquanteBlocsChevauchants)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ReconstructionPlanning", 2.5, 2}});
}
