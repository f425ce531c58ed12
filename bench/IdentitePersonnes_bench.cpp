// The identity views of persons.
//   GroupeMultiSelection: the student identity view with N students selected (10 and 1,000) fills
//                         its shared group (sex, birth place, nationality, the two consents) from
//                         records that differ only in the last student, so every scan runs to the
//                         end; "par_eleve" should stay flat (the fill is linear in the selection).
//   ListeLieux:           the pick-list dialog of the places opened over 50 and 5,000 places (the
//                         rows read, the columns set, the sizes computed); "par_lieu" should stay
//                         flat.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_identite_personnes.

#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/listes/FicheListeEdition.h"
#include "screens/personnes/listes/testing/MondeListeEditionEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

using namespace orv;

void BM_GroupeMultiSelection(benchmark::State& state)
{
    const int nombre = int(state.range(0));
    test::MondeIdentiteEleveEssai monde;
    for (int i = 1; i <= nombre; ++i) {
        TypeEleve e;
        e.Nom = QStringLiteral("ELEVE %1").arg(i);
        e.InfoNaissance.Sexe = true;
        e.InfoNaissance.NumeroLieu = 5;
        e.InfoNaissance.Nationalite = 4;
        e.AvecReceptionSMS = i == nombre;
        monde.Eleves[uint32_t(i)] = e;
        monde.Selection.push_back(uint32_t(i));
    }
    Possede<TFicheAffichageInfosEleveIdent> vue(
        TImplFrameAffichage::Construire<TFicheAffichageInfosEleveIdent>(nullptr, monde));
    vue->resize(650, 420);
    int64_t eleves = 0;
    for (auto _ : state) {
        vue->ActualiserAffichageInfosEleveIdent(false);
        eleves += nombre;
    }
    state.counters["par_eleve"] =
        benchmark::Counter(double(eleves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ListeLieux(benchmark::State& state)
{
    const int nombre = int(state.range(0));
    test::MondeListeEditionEssai monde;
    monde.Remplir(TypeGenreListeEdition::EditionLieuNaissance, nombre);
    int64_t lieux = 0;
    for (auto _ : state) {
        TFicheListeEdition dialogue(monde, TypeGenreListeEdition::EditionLieuNaissance, QStringLiteral("Lieux"));
        benchmark::DoNotOptimize(dialogue.Liste().LignesAffichees());
        lieux += nombre;
    }
    state.counters["par_lieu"] =
        benchmark::Counter(double(lieux), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ListeLieux)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupeMultiSelection)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ListeLieux", 120, 100}, {"BM_GroupeMultiSelection", 120, 100}});
}
