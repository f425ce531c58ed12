// The student record screen and a student's schooling.
//   ChangerOnglets: the record screen of one student with 3 and 30 memberships switches its three
//                   tabs (identity, schooling with the history, parents) 100 times; "par_changement"
//                   should not depend on the base's size, and grows only with what the schooling
//                   tab builds for the student.
//   Historique, Affectations: the history and the assignment list built for a student with 3 and
//                   30 memberships; "par_appartenance" should stay flat (building is linear).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiche_eleve.

#include "controls/mobilier/SXbsSkinPageControl.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/fiche/testing/MondeFicheEleveEssai.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

using namespace orv;

// One student (1) in N memberships: promotions each with a TD, entered and left on various days.
void RemplirAppartenances(test::MondeScolariteEleveEssai& AMonde, int ANombre)
{
    for (int i = 0; i < ANombre; ++i) {
        const uint32_t promo = uint32_t(100 + i / 2);
        if (i % 2 == 0) {
            AMonde.AjouterRessource(promo, TypeGenreRessource::Classe, QStringLiteral("P%1").arg(promo));
            AMonde.AjouterRelation(uint32_t(i + 1), 1, promo, 45000 + i, 45100 + i);
        } else {
            const uint32_t td = uint32_t(1000 + i);
            AMonde.AjouterRessource(td, TypeGenreRessource::TD, QStringLiteral("TD%1").arg(td), promo);
            AMonde.AjouterRelation(uint32_t(i + 1), 1, td, i % 4 == 1 ? 45000 + i - 1 : 0);
        }
    }
    AMonde.Scolarites[1] = {};
}

void BM_ChangerOnglets(benchmark::State& state)
{
    test::MondeFicheEleveEssai monde;
    RemplirAppartenances(monde.Scolarites, int(state.range(0)));
    TypeEleve e;
    e.Nom = QStringLiteral("ELEVE");
    monde.Identites.Eleves[1] = e;
    monde.Selectionner({1});
    Possede<TFicheAffichageInfosEleve> fiche(
        TImplFrameAffichage::Construire<TFicheAffichageInfosEleve>(nullptr, monde));
    fiche->resize(650, 600);
    int64_t changements = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            fiche->OngletInfosEleve->setCurrentIndex((i + 1) % 3);
            ++changements;
        }
    }
    state.counters["par_changement"] =
        benchmark::Counter(double(changements), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class TTable>
void ConstruireTable(benchmark::State& state)
{
    test::MondeScolariteEleveEssai monde;
    const int nombre = int(state.range(0));
    RemplirAppartenances(monde, nombre);
    TTable table(monde);
    int64_t appartenances = 0;
    for (auto _ : state) {
        table.Initialiser(1);
        benchmark::DoNotOptimize(table.NombreLignes());
        appartenances += nombre;
    }
    state.counters["par_appartenance"] =
        benchmark::Counter(double(appartenances), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Historique(benchmark::State& state)
{
    ConstruireTable<TAffichageHistorique>(state);
}

void BM_Affectations(benchmark::State& state)
{
    ConstruireTable<TAffichageListeAffectations>(state);
}

BENCHMARK(BM_ChangerOnglets)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Historique)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Affectations)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ChangerOnglets", 12, 10},
                                                  {"BM_Historique", 12, 10},
                                                  {"BM_Affectations", 12, 10}});
}
