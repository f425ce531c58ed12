// The promotion list screen, offscreen, over the test world's base grown to n promotions, each
// with a partition of three TD parts, half of them under each sub-family of the promotion family:
//   InitialiserEtPeindre/n/c:  the screen made, InitialiserListe and ActualiserListe, and the
//                              first paint of the list at 1,200 × 800, flat (c = 0) or cumulated
//                              by the sub-families (c = 1), for 50, 500 and 5,000 promotions;
//   PloyerTitres/n:            every heading of the cumulated list folded, then unfolded.
// Linear growth is aimed at: at most about x12 for x10; folding replaces each row of a heading
// in the sorted index, so it is held to n log n (2,000 then 20,000 rows: x13 for x10; x15 with
// the memory's spread, below).
//
// Measured (Release, GCC, load 17, medians of 3, CPU): while a fold showed every row of the
// rubric then hid again those of folded classes, looked up each row's heading, class and
// partition in the indexes and compared the class keys through two rows made for each
// comparison, 7.75 and 101 ms (x13.0; x14 to x15 in other runs); now 1.10 and 14.5 ms (x13.1).
// Counted by callgrind (--toggle-collect on PloyerOuDeployerLaRubriqueNumero, by call): 8.23 M
// then 94.7 M instructions before, 1.99 M then 20.8 M now (x10.5): the rest of the time's growth
// is the sort index's searches over rows that leave the cache, x13.1 to x14.7 in medians of 3
// from run to run at a load of 13 to 17. Its bound is therefore x15 for x10: n log n in the
// work, with that measured spread.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_ecran_liste_promotions.

#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/InfosListes.h"
#include "EcranListeBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeListeClasseEssai> MondePromotions(uint32_t APromotions, bool ACumul)
{
    auto m = FairePossede<test::TMondeListeClasseEssai>();
    m->ParCumul = ACumul;
    m->AvecPartitions = true;
    for (uint32_t i = 0; i < APromotions; ++i) {
        const QString nom = QStringLiteral("P%1").arg(i * 7919 % APromotions);
        const uint32_t c = m->Promotion(nom);
        const uint32_t a = m->Partie(c, nom + QStringLiteral(" A"));
        const uint32_t b = m->Partie(c, nom + QStringLiteral(" B"));
        const uint32_t d = m->Partie(c, nom + QStringLiteral(" C"));
        (void)m->B.Partition(c, QStringLiteral("Groupes"), {a, b, d});
        m->Classer(c, i % 2 == 0 ? m->Generale : m->Techno);
    }
    return m;
}

void BM_InitialiserEtPeindre(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    {
        auto monde = MondePromotions(uint32_t(AEtat.range(0)), AEtat.range(1) != 0);
        bench::InitialiserEtPeindreBanc<TFicheListeClasse>(AEtat, *monde);
    }
    ReinitialiserInfosListes();
}

void BM_PloyerTitres(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    {
        auto monde = MondePromotions(uint32_t(AEtat.range(0)), true);
        auto e = bench::EcranListeBanc<TFicheListeClasse>(*monde);
        TAffichageListePromotion& table = *e->TableAffichage();
        for (auto _ : AEtat) {
            for (bool deployer : {false, true})
                for (uint32_t rubrique : {monde->Generale, monde->Techno})
                    table.PloyerOuDeployerLaRubriqueNumero(rubrique, deployer);
            benchmark::DoNotOptimize(table.NombreArticlesAffiches());
        }
        e.reset();
    }
    ReinitialiserInfosListes();
}

BENCHMARK(BM_InitialiserEtPeindre)
    ->Args({50, 0})
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({50, 1})
    ->Args({500, 1})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PloyerTitres)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserEtPeindre", 12, 10}, {"BM_PloyerTitres", 15, 10}});
}
