// The list print panels: the columns panel repainted with 10, 40 and 120 columns while a
// border is dragged (each step widens the first column by one pixel, which the panel turns into
// millimetres, reports to the manager and answers by moving the banner's end), then the layout
// pass of the whole print panel.
//
// Reported: time per drag step and repaint (a frame is 16 ms; the list paints only the columns
// it shows, so 120 columns should cost at most as much more as their number: growth at most
// linear), and time per layout pass of the print panel.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/SXSkinImprimanteListeDesign.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace orv;

void BM_RepeindrePanneauColonnes(benchmark::State& AState)
{
    const int nombre = int(AState.range(0));
    QWidget hote;
    hote.resize(640, 220);
    auto* panneau = FairePossede<TSXSkinListeParametrable>(&hote).release();
    panneau->resize(640, 220);
    panneau->FinChargement();
    panneau->SetLargeurPageMM(190);
    for (int i = 0; i < nombre; ++i) {
        auto c = panneau->ListeInterieure()->CreerColonne(QStringLiteral("Colonne %1").arg(i + 1),
                                                          panneau->LargeurDiziemeMMEnLargeurColonne(300) - 1, 300);
        c->ProcedureDrawCell = panneau->ProcedureAffichageTaille();
        panneau->SkinListe()->AjouterColonne(std::move(c));
    }
    panneau->AjusterLargeurPanelZoneImprimee();
    hote.show();
    QApplication::processEvents();
    TOzMStringList& liste = *panneau->ListeInterieure();
    QImage image(liste.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int32_t depart = liste.ColWidths(0);
    int pas = 0;
    for (auto _ : AState) {
        // The drag: the grid's width changes as the mouse does, then the list repaints.
        liste.SetColWidths(0, depart + (pas++ % 40));
        QPainter p(&image);
        liste.viewport()->render(&p);
        p.end();
        benchmark::DoNotOptimize(image.bits());
    }
    AState.counters["colonnes imprimees"] = panneau->NbColVisibleImpression();
}
BENCHMARK(BM_RepeindrePanneauColonnes)->Arg(10)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_DispositionPanneauImpression(benchmark::State& AState)
{
    QWidget hote;
    auto* panneau = FairePossede<TSXSkinImprimanteListeDesign>(&hote).release();
    panneau->SetContenu_Affichage(true);
    panneau->SetBoutonsVisible(TousLesBoutons);
    panneau->FinChargement();
    panneau->setGeometry(0, 0, 660, 640);
    hote.show();
    QApplication::processEvents();
    for (auto _ : AState)
        panneau->Retailler();
}
BENCHMARK(BM_DispositionPanneauImpression)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RepeindrePanneauColonnes", 12, 12}});
}
