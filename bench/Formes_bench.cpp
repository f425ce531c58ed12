// The form furniture painted offscreen into a picture: a page control of 30 tabs in the
// program's tab look switching to the next tab and painted again; the simple grid scrolled by one
// column and its cells painted again, on grids of 10 x 50 and 100 x 500 cells. The grid paints
// only what shows, so the larger grid should take no more than about x1.5 the time per step.
//
// Reported: time per step (switch and paint, scroll and paint).

#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace orv;

void BM_PagesTrenteOnglets(benchmark::State& AEtat)
{
    TSXbsSkinData skin;
    TJeuxCouleurs azur;
    ChercherJeuxCouleurs(QStringLiteral("Azur"), azur);
    skin.SetSkinJeuxCouleurs(azur);
    TSXbsSkinPageControl pages;
    for (int i = 0; i < 30; ++i)
        pages.addTab(FairePossede<TSXbsSkinTabSheet>().release(), QStringLiteral("Onglet %1").arg(i + 1));
    pages.resize(900, 300);
    pages.SetSXSkinData(&skin);
    pages.show();
    QImage cible(pages.size(), QImage::Format_RGB32);
    cible.fill(Qt::black);
    int indice = 0;
    for (auto _ : AEtat) {
        indice = (indice + 1) % 30;
        pages.setCurrentIndex(indice);
        pages.render(&cible);
        benchmark::DoNotOptimize(cible.constBits());
    }
    bench::ExigerPeinture(AEtat, cible);
}
BENCHMARK(BM_PagesTrenteOnglets)->Unit(benchmark::kMicrosecond);

void BM_DefilerGrilleSimple(benchmark::State& AEtat)
{
    const int colonnes = int(AEtat.range(0)), lignes = int(AEtat.range(1));
    TSXCustomGrille grille;
    grille.resize(800, 600);
    grille.SetColCount(colonnes);
    grille.SetRowCount(lignes);
    grille.SetVisibleCol(7);
    grille.SetVisibleRow(20);
    grille.OnDrawCell = [](TCustomGrille&, QPainter& p, int AColonne, int ALigne, const QRect& r) {
        if ((AColonne + ALigne) % 3 == 0)
            p.fillRect(r.adjusted(2, 2, -2, -2), Qt::darkGreen);
    };
    grille.show();
    QImage cible(grille.viewport()->size(), QImage::Format_RGB32);
    cible.fill(Qt::black);
    const int derniere = colonnes - grille.VisibleCol();
    int gauche = 0;
    for (auto _ : AEtat) {
        gauche = gauche >= derniere ? 0 : gauche + 1;
        grille.MoveTopLeft(gauche, 0);
        grille.viewport()->render(&cible);
        benchmark::DoNotOptimize(cible.constBits());
    }
    bench::ExigerPeinture(AEtat, cible);
}
BENCHMARK(BM_DefilerGrilleSimple)->Args({10, 50})->Args({100, 500})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_DefilerGrilleSimple", 1.5, 10}});
}
