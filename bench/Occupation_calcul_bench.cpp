// The occupancy of the rooms computed over generated bases of about 120 and 480 rooms with 40
// displayed weeks (TModeleOccupation::CalculerOccupation: the rows from every course and room,
// the rates or durations of each row, the weekly totals), in rate and in duration mode. Four
// times the rooms (and courses) should cost about four times the time, at most about five: rows
// are found by resource, never by scanning the table, and a room group's rooms are read from its
// relations, never by scanning every room. Counted by callgrind
// (--toggle-collect='orv::TModeleOccupation::CalculerOccupation*', one iteration each), 120 then
// 480 rooms: rates 132.9 M then 551.8 M instructions (×4.15), durations 135.4 M then 562.0 M
// (×4.15).
//
// BM_OccupationSallesFiltre: the rates under the user's data filter, 300 and 3,000 rooms (every
// tenth hidden). Measured (Release, GCC, callgrind as above): 317.0 M then 3,318 M instructions
// (x10.5); 35.7 ms then 447 ms of CPU on a shared machine.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_occupation_calcul.

#include "business/cumuls/ParametresOccupation.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/enums/Enumerations.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

// The generator makes one room per 20 courses and about 3.5 relations a course.
constexpr uint32_t RelationsParSalle = 70;

void Calculer(benchmark::State& AState, bool AEnTaux)
{
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(uint32_t(AState.range(0)) * RelationsParSalle);
    ParametresOccupation(*base.Base) = TParametresOccupation{};
    TModeleOccupation modele(*base.Base);
    modele.Genre = TypeGenreListe::GL_Salle;
    TReglagesOccupation reglages;
    reglages.Domaine = TypeDomaine{};
    reglages.Domaine.AjouterIntervalle(1, 40);
    reglages.EnTaux = AEnTaux;
    const TContexteOccupation contexte{reglages, {},
                                       [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {}};
    for (auto _ : AState)
        benchmark::DoNotOptimize(modele.CalculerOccupation(contexte));
    AState.counters["salles"] = double(base.Salles.size() + base.GroupesSalles.size() + base.SallesDeGroupes.size());
    AState.counters["cours"] = double(base.Cours.size());
    AState.counters["lignes"] = double(modele.Affichage() ? modele.Affichage()->Nombre() : 0);
}

// The rooms' rates with the user's data filter on: every tenth room hidden from him (its row
// of the room list not viewable), as the filter leaves the list. 300 then 3,000 rooms should cost
// about ten times the time, at most about twelve.
void BM_OccupationSallesFiltre(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(uint32_t(AState.range(0)) * RelationsParSalle);
    TXiRelationRessources& lignes = *base.Base->XiRelationRessources();
    uint32_t cachees = 0;
    for (size_t i = 0; i < base.Salles.size(); i += 10) {
        const uint32_t n = lignes.NumeroArticleDeRessource1EtRessource2(base.Salles[i], base.Salles[i]);
        if (n == 0)
            continue;
        TypeRelationRessources l = lignes.Get(n);
        l.EstVisualisable = false;
        lignes.ModifierCS(n, l);
        ++cachees;
    }
    ParametresOccupation(*base.Base) = TParametresOccupation{};
    TModeleOccupation modele(*base.Base);
    modele.Genre = TypeGenreListe::GL_Salle;
    TReglagesOccupation reglages;
    reglages.Domaine = TypeDomaine{};
    reglages.Domaine.AjouterIntervalle(1, 40);
    const TContexteOccupation contexte{reglages, {},
                                       [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {}};
    for (auto _ : AState)
        benchmark::DoNotOptimize(modele.CalculerOccupation(contexte));
    AState.counters["salles"] = double(base.Salles.size());
    AState.counters["cachees"] = double(cachees);
    AState.counters["lignes"] = double(modele.Affichage() ? modele.Affichage()->Nombre() : 0);
}
BENCHMARK(BM_OccupationSallesFiltre)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_OccupationSallesTaux(benchmark::State& AState)
{
    Calculer(AState, true);
}
BENCHMARK(BM_OccupationSallesTaux)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_OccupationSallesDuree(benchmark::State& AState)
{
    Calculer(AState, false);
}
BENCHMARK(BM_OccupationSallesDuree)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OccupationSallesTaux", 5, 4},
                                                  {"BM_OccupationSallesDuree", 5, 4}});
}
