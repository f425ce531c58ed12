// The pages of the school year over worlds in memory: the holidays page opened with 0, 50 and
// 200 holiday periods, one painting step of the mouse over a month with as many (the step must
// stay flat in the number of periods, within × 1.5: the month's flags are filled once per press),
// and the apprenticeship-centre page opened with 5 and 50 statuses.
//
//   OuvrirFeries/N: one page made and laid out, N periods.
//   PeindreFeries/N: one move of the painting rectangle to another cell, with its repaint.
//   OuvrirStatuts/N: one page made, N statuses.

#include "screens/parametres/securite/FicheParametreCCCAStatutsEnseignants.h"
#include "screens/parametres/securite/MondeStatutsEnseignantsEssai.h"
#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"
#include "screens/parametres/temps/GrilleJoursFeries.h"
#include "screens/parametres/temps/testing/MondeParametresTempsEssai.h"

#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

// N one-day holidays, every other day from the 41st day of the year (the month painted has some).
void PreparerFeries(test::TMondeParametresTempsEssai& AMonde, int ANombre)
{
    const int64_t lundi = JourDeDate(AMonde.Temps.FPremiereDate);
    for (int i = 0; i < ANombre; ++i)
        AMonde.Feries.Ajouter(lundi + 2 * i + 40, lundi + 2 * i + 40);
}

void BM_OuvrirFeries(benchmark::State& AEtat)
{
    test::TMondeParametresTempsEssai monde;
    PreparerFeries(monde, int(AEtat.range(0)));
    QImage image;
    for (auto _ : AEtat) {
        Possede<TFicheParametreEtablissementFeries> page(
            TImplFrameAffichage::Construire<TFicheParametreEtablissementFeries>(nullptr, monde));
        page->resize(780, 520);
        image = page->grab().toImage();
    }
    bench::ExigerPeinture(AEtat, image);
}
BENCHMARK(BM_OuvrirFeries)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PeindreFeries(benchmark::State& AEtat)
{
    test::TMondeParametresTempsEssai monde;
    PreparerFeries(monde, int(AEtat.range(0)));
    Possede<TFicheParametreEtablissementFeries> page(
        TImplFrameAffichage::Construire<TFicheParametreEtablissementFeries>(nullptr, monde));
    page->resize(780, 520);
    page->show();
    page->TabSetMois()->setCurrentIndex(2);
    QApplication::processEvents();
    TGrilleJoursFeries& grille = *page->GrilleJoursFeries();
    auto envoyer = [&](QEvent::Type AType, QPoint ACellule) {
        const QPointF point = grille.RectCellule(ACellule.x(), ACellule.y()).center();
        QMouseEvent evenement(AType, point, grille.mapToGlobal(point), Qt::LeftButton,
                              AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(&grille, &evenement);
    };
    envoyer(QEvent::MouseButtonPress, {0, 1});
    int pas = 0;
    for (auto _ : AEtat) {
        pas = (pas + 1) % 20;
        envoyer(QEvent::MouseMove, {1 + pas % 6, 1 + pas / 6 % 4});
        grille.repaint();
    }
    // No release: the painting is never written.
}
BENCHMARK(BM_PeindreFeries)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_OuvrirStatuts(benchmark::State& AEtat)
{
    test::TMondeStatutsEnseignantsEssai monde;
    for (int i = int(monde.Statuts_.size()); i < AEtat.range(0); ++i)
        monde.Ajouter(QStringLiteral("Statut %1").arg(i), 60000, 34, 1500, 9000);
    QImage image;
    for (auto _ : AEtat) {
        Possede<TFicheParametreCCCAStatutsEnseignants> page(
            TImplFrameAffichage::Construire<TFicheParametreCCCAStatutsEnseignants>(nullptr, monde));
        page->resize(780, 560);
        image = page->grab().toImage();
    }
    bench::ExigerPeinture(AEtat, image);
}
BENCHMARK(BM_OuvrirStatuts)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
