// The day-by-time grids: setting up a grid of 5 or 7 days of 10 or 48 places (titles included),
// and one mouse move of a 30-step rubber-band drag on the availability grid of 1 or 20 selected
// resources (the rectangle applied to the selection's year grid and the grid painted again),
// offscreen.
//
// Measured (Release, 8 cores shared, load average about 14): the set-up 3.5 us (5 days of 10
// places), 4.4 us (7 of 10), 4.2 us (5 of 48), 4.9 us (7 of 48); a drag step, grid of 5 days of
// 20 places painted whole, 0.32 ms over 1 resource and 0.54 ms over 20 (their merged flags are
// mostly partial, so most cells are hatched).

#include "screens/planning/jourshoraires/CustomGrilleZoom.h"
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"
#include "screens/planning/jourshoraires/MondeGrilleDisponibilitesEssai.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"

#include "controls/grillesimple/SXCustomGrille.h"
#include "ExecutionBancs.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

using namespace orv;

namespace {

void BM_PreparerGrilleJoursHoraires(benchmark::State& AEtat)
{
    const uint32_t jours = uint32_t(AEtat.range(0));
    const uint32_t places = uint32_t(AEtat.range(1));
    const TypeEnsembleJoursOV ensemble(jours == 7 ? uint8_t(254) : JoursLundiAVendredi.Octet);
    const TTempsJoursHoraires temps = test::TempsEssai(places, places >= 48 ? 4 : 1, ensemble, {0, 2, 4, 6, 8});
    TypeDomaine semaines;
    semaines.Ajouter(3);
    TSXCustomGrille grille;
    grille.resize(600, 500);
    for (auto _ : AEtat) {
        PreparerGrilleJoursHoraires(grille, temps, semaines, places, ensemble);
        benchmark::DoNotOptimize(grille.ColCount());
    }
}
BENCHMARK(BM_PreparerGrilleJoursHoraires)->Args({5, 10})->Args({7, 10})->Args({5, 48})->Args({7, 48})
    ->Unit(benchmark::kMicrosecond);

void Souris(TCustomGrille& AGrille, QEvent::Type AType, const TCoordonneeGrille& ACellule)
{
    QWidget& vue = *AGrille.viewport();
    const QPointF point = AGrille.CoordToRect(ACellule).center();
    QMouseEvent e(AType, point, vue.mapToGlobal(point), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(&vue, &e);
}

void BM_GlissementGrilleDisponibilites(benchmark::State& AEtat)
{
    const uint32_t nombre = uint32_t(AEtat.range(0));
    auto monde = std::make_shared<test::TMondeGrilleDisponibilitesEssai>(20);
    for (uint32_t r = 1; r <= nombre; ++r) {
        monde->Selectionnees.push_back({r, false, false, 1, 0});
        for (uint32_t p = r % 7; p < monde->PlacesParSemaine; p += 7)
            monde->DefinirMot(r, p, p % 2 ? PaireIndisponibilite : PaireVoeu | 1);
    }
    QWidget proprietaire;
    proprietaire.resize(700, 560);
    auto* fiche = TImplFrameAffichage::Construire<TFicheAffichageDonneeGrilleOzM>(&proprietaire, monde.get());
    fiche->setGeometry(0, 0, 700, 560);
    proprietaire.show();
    fiche->show();
    QCoreApplication::processEvents();
    TCustomGrilleZoom& grille = fiche->Grille();
    int pas = 0;
    for (auto _ : AEtat) {
        if (pas == 0) {
            AEtat.PauseTiming();
            Souris(grille, QEvent::MouseButtonRelease, {0, 0});
            monde->Ecritures.clear();
            Souris(grille, QEvent::MouseButtonPress, {0, 0});
            AEtat.ResumeTiming();
        }
        // 30 steps across the week: the rectangle grows then the painted cells follow.
        Souris(grille, QEvent::MouseMove, {(pas * 5) / 30, (pas * 20) / 30});
        grille.viewport()->repaint();
        pas = (pas + 1) % 30;
    }
    Souris(grille, QEvent::MouseButtonRelease, {0, 0});
}
BENCHMARK(BM_GlissementGrilleDisponibilites)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
