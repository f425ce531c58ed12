// The teacher list screen, offscreen, over the test world's base grown to n teachers (each of
// his own relation, extracted), with the apprenticeship-centre columns shown:
//   InitialiserEtPeindre/n:  the screen made, InitialiserListe and ActualiserListe, and the first
//                            paint of the list at 1,200 × 800 (100, 400 and 4,000 teachers);
//   ChangerTri/n:            a sort change from the name to the annual contribution and back
//                            (400 and 4,000).
// Linear growth is aimed at for the first (at most about x11 for x10); a sort change sorts every
// row again, n log n (x13 for x10; see main).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_ecran_liste_professeurs.

#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "users/parametres/InfosListes.h"
#include "EcranListeBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeListeProfesseurEssai> MondeProfs(uint32_t AProfs)
{
    auto m = FairePossede<test::TMondeListeProfesseurEssai>();
    m->CFA = true;
    for (uint32_t i = 0; i < AProfs; ++i)
        (void)m->Prof(QStringLiteral("Prof %1").arg(i * 7919 % AProfs), QStringLiteral("P"));
    return m;
}

void BM_InitialiserEtPeindre(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeProfs(uint32_t(AEtat.range(0)));
    bench::InitialiserEtPeindreBanc<TFicheListeProfesseur>(AEtat, *monde);
    ReinitialiserInfosListes();
}

void BM_ChangerTri(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeProfs(uint32_t(AEtat.range(0)));
    auto e = bench::EcranListeBanc<TFicheListeProfesseur>(*monde);
    for (auto _ : AEtat) {
        for (TypeColonneProf c : {TypeColonneProf::ColProfApportAnnuel, TypeColonneProf::ColProfNom}) {
            e->Liste()->DefinirColonneTri(1, NomColonneProf(c));
            e->ListeSurTrierColonnes();
        }
    }
    e.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_InitialiserEtPeindre)->Arg(100)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerTri)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // BM_ChangerTri: each change computes every row's sort value (linear) and sorts the rows
    // again (n log n, x13.8 from 400 to 4,000). Callgrind counts 10.66 -> 120.43 million
    // instructions (x11.3; the comparisons alone x14.5), the time grows x11.3-11.8.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserEtPeindre", 11, 10}, {"BM_ChangerTri", 13, 10}});
}
