// The student lists that follow the promotion list, offscreen over the test world:
//   ReconstruireSelection/n: the student selection list rebuilt (ActualiserListe) for n selected
//                            promotions of 30 students each (1, 10 and 100);
//   RemplirALaDate/n:        the students of one promotion of n students at a date (1,000): the
//                            frame refreshed as a change of selection beside refreshes it.
// Linear growth is aimed at: at most about x12 for x10.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_selection_eleves.

#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/eleves/FicheListeElevesSelection.h"
#include "screens/listes/eleves/testing/MondeElevesDePromotionsEssai.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t PremierePromoBanc = 1000;

// APromotions promotions of AParPromotion students each, all selected in the promotion list.
Possede<test::TMondeElevesDePromotionsEssai> MondePromotionsBanc(uint32_t APromotions, uint32_t AParPromotion)
{
    auto m = FairePossede<test::TMondeElevesDePromotionsEssai>();
    m->Affichage = QStringLiteral("GRILLEOZMNG");
    m->Noms[PremierePromoBanc] = QStringLiteral("Promo");
    std::vector<uint32_t> promotions;
    for (uint32_t p = 0; p < APromotions; ++p) {
        promotions.push_back(PremierePromoBanc + p);
        for (uint32_t i = 0; i < AParPromotion; ++i) {
            const uint32_t e = m->L.AjouterEleve(QStringLiteral("Eleve %1").arg((p * AParPromotion + i) * 7919 % 100003),
                                                 QStringLiteral("P"));
            m->L.Membres[{PremierePromoBanc + p, e}] = {0.0, 0.0};
        }
    }
    DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
    TypeInfosListe& classes = SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)];
    classes.Selection.AffecterValeurs(promotions);
    classes.NoElementSelectionne = promotions.front();
    return m;
}

void BM_ReconstruireSelection(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondePromotionsBanc(uint32_t(AEtat.range(0)), 30);
    Possede<TFicheListeElevesSelection> ecran(
        TImplFrameAffichage::Construire<TFicheListeElevesSelection>(nullptr, *monde));
    IPtr<IAffichageListeOV> garde(static_cast<IAffichageListeOV*>(ecran.get()));
    QRect r(0, 0, 700, 500);
    ecran->RetaillerAffichage(nullptr, r);
    ecran->show();
    ecran->InitialiserListe();
    for (auto _ : AEtat) {
        ecran->ActualiserListe();
        benchmark::DoNotOptimize(ecran->TableAffichage()->NombreArticlesVisibles());
    }
    garde = nullptr;
    ecran.reset();
    ReinitialiserInfosListes();
}

void BM_RemplirALaDate(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondePromotionsBanc(1, uint32_t(AEtat.range(0)));
    QWidget parent;
    parent.resize(1200, 800);
    Possede<TFicheAffEleves> cadre(TImplFrameAffichage::Construire<TFicheAffEleves>(nullptr, *monde));
    cadre->resize(1200, 800);
    cadre->AfficherDansParent(&parent);
    parent.show();
    for (auto _ : AEtat) {
        cadre->Actualiser();
        benchmark::DoNotOptimize(cadre->TableAffichage()->NombreArticlesVisibles());
    }
    cadre.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_ReconstruireSelection)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplirALaDate)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ReconstruireSelection", 12, 10}});
}
