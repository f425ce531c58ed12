// The main window's tree: its four work groups with every tab and display, offscreen.
//
//   Construction: the whole tree built from nothing (work groups, tabs, displays, pictures
//                 loaded once per tab), then freed.
//   MiseAJour:    one update of the whole built tree (names read in the current language,
//                 visibility from the base switches and the rights), for a user with every
//                 right and for one with few rights, on a base that manages students.
//
// Reported: time per construction and per update.

#include "display/principal/groupes/ArbrePrincipal.h"
#include "display/principal/onglets/MondeArbreFactice.h"

#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

test::TMondeArbreFactice Contexte(bool ATousLesDroits)
{
    test::TMondeArbreFactice contexte;
    contexte.Demandes = true;
    if (!ATousLesDroits)
        contexte.Droits = {TypeDroitArbre::EnseignantsConsult, TypeDroitArbre::CoursConsult};
    return contexte;
}

void BM_Construction(benchmark::State& AEtat)
{
    const test::TMondeArbreFactice contexte = Contexte(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        TGroupesDeTravailClientGraphiqueOV racine;
        RemplirArbrePrincipal(racine, contexte);
        benchmark::DoNotOptimize(racine.Nombre());
    }
}
BENCHMARK(BM_Construction)->ArgName("tousDroits")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_MiseAJour(benchmark::State& AEtat)
{
    const test::TMondeArbreFactice contexte = Contexte(AEtat.range(0) != 0);
    TGroupesDeTravailClientGraphiqueOV racine;
    RemplirArbrePrincipal(racine, contexte);
    for (auto _ : AEtat) {
        bool change = false;
        racine.Update(nullptr, change);
        benchmark::DoNotOptimize(change);
    }
}
BENCHMARK(BM_MiseAJour)->ArgName("tousDroits")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
