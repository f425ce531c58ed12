// The group list and the parents list screens, offscreen, over the test worlds' bases grown:
//   Groupes/n:  n groups of five components each, unfolded (100 and 1,000 groups): the screen
//               made, InitialiserListe, and the first paint at 1,200 × 800;
//   Parents/n:  n extracted parents (2,000 and 20,000): the screen made (its rows with it),
//               InitialiserListe, and the first paint at 1,200 × 800.
// Linear growth is aimed at: at most about x12 for x10.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_listes_groupes_parents.

#include "platform/rtl/Possede.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/testing/MondeListeGroupeEssai.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/parents/testing/MondeListeParentsEssai.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

using namespace orv;

Possede<test::TMondeListeGroupeEssai> MondeGroupes(uint32_t AGroupes)
{
    auto m = FairePossede<test::TMondeListeGroupeEssai>();
    std::vector<uint32_t> composantes{m->TD1, m->TD2};
    for (const char* nom : {"6A3", "6A4", "6A5"})
        composantes.push_back(m->B.Ressource(TypeGenreRessource::TD, QString::fromLatin1(nom)));
    for (uint32_t i = 0; i < AGroupes; ++i) {
        const uint32_t g = m->Groupe(QStringLiteral("Groupe %1").arg(i * 7919 % AGroupes));
        for (uint32_t c : composantes)
            (void)m->B.Relier(g, c);
    }
    return m;
}

void BM_Groupes(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeGroupes(uint32_t(AEtat.range(0)));
    QImage image(1200, 800, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        Possede<TFicheListeGroupe> e(TImplFrameAffichage::Construire<TFicheListeGroupe>(nullptr, *monde));
        QRect r(0, 0, 1200, 800);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        e->ActualiserListe();
        QPainter peintre(&image);
        e->render(&peintre);
    }
    bench::ExigerPeinture(AEtat, image);
    ReinitialiserInfosListes();
}

void BM_Parents(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    test::TMondeListeParentsEssai monde;
    const uint32_t n = uint32_t(AEtat.range(0));
    for (uint32_t i = 0; i < n; ++i)
        (void)monde.Parent(QStringLiteral("Parent %1").arg(i * 7919 % n));
    QImage image(1200, 800, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        Possede<TFicheListeParents> e(TImplFrameAffichage::Construire<TFicheListeParents>(nullptr, monde));
        QRect r(0, 0, 1200, 800);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        QPainter peintre(&image);
        e->render(&peintre);
    }
    bench::ExigerPeinture(AEtat, image);
    ReinitialiserInfosListes();
}

BENCHMARK(BM_Groupes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parents)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Groupes", 12, 10}, {"BM_Parents", 12, 10}});
}
