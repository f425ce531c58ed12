// The cell grid repainted whole, as after a scroll: the owner's walking events run once for
// every cell and DrawCell for every visible one. With 7 x 60 and 70 x 600 cells the time should
// grow with the cells (x100 cells: about x100 time, x110 at most); the counters below show the
// walk ran once per cell. Then 1,000 speed buttons whose glyphs have two sizes keep two image
// lists between them.
//
// Reported: cells walked per second; image lists held by the buttons.

#include "controls/anciens/CustomGrille.h"
#include "controls/anciens/GlyphesBouton.h"
#include "controls/anciens/OzmSpeedButton.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

using namespace orv;

void BM_RepeindreGrille(benchmark::State& AEtat)
{
    const int colonnes = int(AEtat.range(0)), lignes = int(AEtat.range(1));
    TCustomGrille grille;
    grille.resize(800, 600);
    grille.SetColCount(colonnes);
    grille.SetRowCount(lignes);
    grille.SetVisibleCol(7);
    grille.SetVisibleRow(20);
    int64_t pas = 0, cellules = 0;
    grille.SurAvancerColonne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++pas; };
    grille.SurAccederAuPremierColonne = [&](TCustomGrille&, const TCoordonneeGrille&) { ++pas; };
    grille.OnDrawCell = [&](TCustomGrille&, QPainter& p, int, int, const QRect& r) {
        ++cellules;
        p.fillRect(r.adjusted(2, 2, -2, -2), Qt::yellow);
    };
    grille.show();
    QImage cible(grille.viewport()->size(), QImage::Format_RGB32);
    cible.fill(Qt::black);
    int64_t repeints = 0;
    for (auto _ : AEtat) {
        grille.viewport()->render(&cible);
        ++repeints;
    }
    bench::ExigerPeinture(AEtat, cible);
    AEtat.counters["pas_par_repeint"] = double(pas) / double(repeints);
    AEtat.counters["cellules_dessinees_par_repeint"] = double(cellules) / double(repeints);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * colonnes * lignes);
}
BENCHMARK(BM_RepeindreGrille)->Args({7, 60})->Args({70, 600})->Unit(benchmark::kMicrosecond);

void BM_BoutonsRapides(benchmark::State& AEtat)
{
    QImage petite(32, 16, QImage::Format_RGB32), grande(48, 24, QImage::Format_RGB32);
    petite.fill(Qt::red);
    grande.fill(Qt::blue);
    for (auto _ : AEtat) {
        std::vector<Possede<TOzmSpeedButton>> boutons;
        boutons.reserve(1000);
        for (int i = 0; i < 1000; ++i) {
            boutons.push_back(FairePossede<TOzmSpeedButton>());
            boutons.back()->SetGlyph(i % 2 ? petite : grande);
            boutons.back()->ConstruireImageEtat();
        }
        AEtat.counters["listes_images"] = double(TGlyphCache::Courant()->NombreListes());
    }
}
BENCHMARK(BM_BoutonsRapides)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RepeindreGrille", 110, 10}});
}
