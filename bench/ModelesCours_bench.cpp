// The course templates page over a test base of 10 and 500 templates: the page made and filled
// (rows in name order, the combos of types and weightings, the detail), and the switch of the
// selected template (the detail refilled from the base). One painting stroke over the standard
// week of 6 days × 20 places: the press, a move across the week and the release, which saves.
//
// Reported: time per opening of the page; time per switch of the selected template; time per
// stroke. The opening should grow about linearly with the templates; a switch should stay flat in
// their number (within ×1.5 from 10 to 500).

#include "business/testing/BaseEssaiRelations.h"
#include "controls/anciens/TypesGrille.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/cours/ModeleCours.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/disponibilites/FicheStandard.h"
#include "screens/parametres/disponibilites/testing/MondeDisponibiliteStandardEssai.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"
#include "screens/parametres/modeles/FicheParametresModeleCours.h"
#include "screens/parametres/modeles/testing/MondeModelesCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

using namespace orv;

void CreerModeles(TBaseXiOV& ABase, int64_t ANombre)
{
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeModeleCours m;
        ABase.XiModeleCours()->InitialiserArticle(m);
        m.Nom = QStringLiteral("Modèle %1").arg(ANombre - i, 3, 10, QLatin1Char('0'));
        m.Effectif = uint32_t(i);
        ABase.XiModeleCours()->CreerCS(m);
    }
}

void BM_OuvrirPageModelesCours(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    CreerModeles(*f.Base, AEtat.range(0));
    test::TMondeModelesCoursEssai monde(*f.Base);
    QWidget fenetre;
    for (auto _ : AEtat) {
        Possede<TFicheParametresModeleCours> page(
            TImplFrameAffichage::Construire<TFicheParametresModeleCours>(&fenetre, monde));
        page->resize(1000, 600);
        benchmark::DoNotOptimize(page->TableAffichage().NombreArticlesVisibles());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_OuvrirPageModelesCours)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ChangerModeleSelectionne(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    CreerModeles(*f.Base, AEtat.range(0));
    test::TMondeModelesCoursEssai monde(*f.Base);
    QWidget fenetre;
    Possede<TFicheParametresModeleCours> page(
        TImplFrameAffichage::Construire<TFicheParametresModeleCours>(&fenetre, monde));
    page->resize(1000, 600);
    uint32_t rang = 1;
    for (auto _ : AEtat) {
        page->ListeModelesCours()->DeselectionnerLignes();
        page->ListeModelesCours()->AjouterSelection(rang);
        page->ListeModelesCoursSurSelection();
        rang = rang % uint32_t(AEtat.range(0)) + 1;
    }
}
BENCHMARK(BM_ChangerModeleSelectionne)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_TraitSemaineStandard(benchmark::State& AEtat)
{
    test::TMondeDisponibiliteStandardEssai monde(20, JoursLundiASamedi);
    QWidget fenetre;
    Possede<TFicheStandard> page(TImplFrameAffichage::Construire<TFicheStandard>(&fenetre, monde));
    page->resize(800, 600);
    for (auto _ : AEtat) {
        page->GrilleStandardMouseDown({0, 0});
        for (int c = 0; c < 6; ++c)
            page->GrilleStandardMouseMove({c, 19});
        page->GrilleStandardMouseUp();
        benchmark::DoNotOptimize(page->Mot(5, 19));
    }
}
BENCHMARK(BM_TraitSemaineStandard)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OuvrirPageModelesCours", 60, 50},
                                                  {"BM_ChangerModeleSelectionne", 1.5, 50}});
}
