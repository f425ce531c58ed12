// The students' absence list screen, offscreen, over the test world grown to n absences of 200
// students spread over the two weeks of the period:
//   RemplirListe/n:  the list filled again over the period (2,000 and 20,000 absences);
//   Peindre/n:       a paint of the filled list at 1,200 × 800 (the visible rows completed).
// Linear growth is aimed at: at most about x12 for x10. The monthly entry grid is not built yet,
// so its refresh is not measured here.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_absences_eleves.

#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace orv;

std::unique_ptr<test::TMondeListeAbsenceEleveEssai> MondeAbsences(uint32_t AAbsences)
{
    auto m = std::make_unique<test::TMondeListeAbsenceEleveEssai>();
    std::vector<uint32_t> eleves;
    for (uint32_t e = 0; e < 200; ++e)
        eleves.push_back(m->Etudiants.AjouterEleve(QStringLiteral("Nom %1").arg(e * 7919 % 200), QStringLiteral("Prénom")));
    for (uint32_t a = 0; a < AAbsences; ++a) {
        const uint32_t place = (a * 37) % 98;
        m->Etudiants.AjouterAbsence(eleves[a % eleves.size()], 2 + a % 2, place, place + 1, a % 3 == 0);
    }
    return m;
}

std::unique_ptr<TFicheListeAbsenceEleve> EcranAbsences(test::TMondeListeAbsenceEleveEssai& AMonde)
{
    std::unique_ptr<TFicheListeAbsenceEleve> e(TImplFrameAffichage::Construire<TFicheListeAbsenceEleve>(nullptr, AMonde));
    QRect r(0, 0, 1200, 800);
    e->RetaillerAffichage(nullptr, r);
    e->InitialiserListe();
    e->ActualiserListe();
    return e;
}

void BM_RemplirListe(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeAbsences(uint32_t(AEtat.range(0)));
    auto e = EcranAbsences(*monde);
    for (auto _ : AEtat)
        e->RemplirListe();
    e.reset();
    ReinitialiserInfosListes();
}

void BM_Peindre(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeAbsences(uint32_t(AEtat.range(0)));
    auto e = EcranAbsences(*monde);
    QImage image(1200, 800, QImage::Format_ARGB32);
    for (auto _ : AEtat) {
        QPainter peintre(&image);
        e->render(&peintre);
    }
    e.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_RemplirListe)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Peindre)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
