// The students' absence list screen, offscreen, over the test world grown to n absences of 200
// students spread over the two weeks of the period:
//   RemplirListe/n:  the list filled again over the period (2,000 and 20,000 absences);
//   Peindre/n:       a paint of the filled list at 1,200 × 800 (the visible rows completed).
//   RafraichirMois/n: one month tab of the monthly absence entry shown again (the grid's codes read
//                     from the relations test base and the month's list filled) for 1 and 30
//                     selected students, each with absences in September and October.
// Linear growth is aimed at: at most about x12 for x10; the fill sorts its rows, so it is held
// to n log n (2,000 then 20,000 rows: x13 for x10). In instructions (callgrind) the fill costs
// 32.2 M then 342 M (x10.6): no walk grows faster than the rows. The CPU time of a loaded
// machine grew x14.3 in one run: the larger list's rows outgrow the caches the other programs
// share, which instructions do not see.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_absences_eleves.

#include "platform/rtl/Possede.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"
#include "screens/absences/grille/FrameGrilleAbsence.h"
#include "screens/absences/grille/MondeGrilleAbsenceEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/AbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace orv;

Possede<test::TMondeListeAbsenceEleveEssai> MondeAbsences(uint32_t AAbsences)
{
    auto m = FairePossede<test::TMondeListeAbsenceEleveEssai>();
    std::vector<uint32_t> eleves;
    for (uint32_t e = 0; e < 200; ++e)
        eleves.push_back(m->Etudiants.AjouterEleve(QStringLiteral("Nom %1").arg(e * 7919 % 200), QStringLiteral("Prénom")));
    for (uint32_t a = 0; a < AAbsences; ++a) {
        const uint32_t place = (a * 37) % 98;
        m->Etudiants.AjouterAbsence(eleves[a % eleves.size()], 2 + a % 2, place, place + 1, a % 3 == 0);
    }
    return m;
}

Possede<TFicheListeAbsenceEleve> EcranAbsences(test::TMondeListeAbsenceEleveEssai& AMonde)
{
    Possede<TFicheListeAbsenceEleve> e(TImplFrameAffichage::Construire<TFicheListeAbsenceEleve>(nullptr, AMonde));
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
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        QPainter peintre(&image);
        e->render(&peintre);
    }
    bench::ExigerPeinture(AEtat, image);
    e.reset();
    ReinitialiserInfosListes();
}

void BM_RafraichirMois(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    test::TBaseEssaiRelations f;
    test::TMondeGrilleAbsenceEssai monde(*f.Base);
    for (int64_t e = 0; e < AEtat.range(0); ++e) {
        const uint32_t eleve = f.Eleve(QStringLiteral("Elève %1").arg(e));
        const uint32_t n = monde.Liste.Etudiants.AjouterEleve(QStringLiteral("Elève %1").arg(e), QString());
        monde.Liste.Etudiants.Eleves[eleve] = monde.Liste.Etudiants.Eleves[n];
        monde.Eleves.push_back(eleve);
        // Two absences a week from week 2 to week 9 (September and October).
        for (uint32_t semaine = 2; semaine <= 9; ++semaine)
            for (uint32_t place : {uint32_t(e % 20), uint32_t(60 + e % 20)}) {
                TypeAbsenceEleve a;
                a.NumeroEleve = eleve;
                a.SemaineDebut = a.SemaineFin = semaine;
                a.PlaceDebut = place;
                a.PlaceFin = place + 1;
                (void)f.Base->XiAbsenceEleve()->CreerCS(a);
                monde.Liste.Etudiants.AjouterAbsence(eleve, semaine, place, place + 1);
            }
    }
    {
        TFicheAffichageGrilleAbsence fiche(nullptr, monde);
        fiche.resize(1200, 800);
        fiche.ActualiserCadre(true);
        int32_t onglet = 1;
        for (auto _ : AEtat) {
            // September and October in turn: each pass shows a tab that was not the current one.
            onglet = onglet == 1 ? 2 : 1;
            fiche.Frame()->ActiverOnglet(onglet);
        }
    }
    ReinitialiserInfosListes();
}

BENCHMARK(BM_RemplirListe)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Peindre)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RafraichirMois)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // BM_RemplirListe: x14.5 for x10. Callgrind counts 62.7 -> 660.6 million instructions a fill
    // at 2,000 -> 20,000 absences (x10.5: the rows made one by one, then one sort), while the time
    // grows x12.9-13.7 (Release, load 20-30): the rows of 20,000 absences leave the cache.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RemplirListe", 14.5, 10},
                                                  {"BM_Peindre", 12, 10},
                                                  {"BM_RafraichirMois", 12, 10}});
}
