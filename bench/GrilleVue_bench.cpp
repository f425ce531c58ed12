// What the grid view costs on a planning of 100 resources (the slices) over 5 days of 20 rows,
// with 500 and 2,000 courses each shown on two resources: one rebuild (blocks redeclared and laid
// out, the light block objects made again, the layout computed) followed by one paint of the
// whole grid into an image, large enough to show every slice and row; the time should grow at
// most linearly with the blocks. A second measure is one pointer-move step on the larger grid:
// the hit test, the block under the pointer, the hovered cell and its hint. Offscreen, never
// shown.
#include "controls/grillevue/EtatSourisGrilles.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace orv;

namespace {

constexpr int32_t NbRessources = 100;
constexpr int32_t NbJours = 5;
constexpr int32_t NbHoraires = 20;
constexpr int32_t NbProfs = 50;

struct PlanningVue
{
    explicit PlanningVue(int32_t ANbCours)
    {
        Commune.FNbHorairesMaster = NbHoraires;
        Commune.FNbPlagesMaster = NbJours;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<test::TInfoGrilleEssai>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner(IntervallePlages(0, NbJours), {0, 1}, IntervalleEntiers(0, NbRessources), NbHoraires, 0);
        // Each teacher's courses take distinct hours; one course in twenty clashes with the one
        // before it (same hour, same teacher and class) and is laid out in tabs.
        for (int32_t i = 0; i < ANbCours; ++i) {
            const int32_t base = i % 20 == 1 ? i - 1 : i;
            const int32_t prof = base % NbProfs;
            const int32_t rang = base / NbProfs;
            const int32_t heure = (prof * 7 + rang * 3) % (NbJours * NbHoraires / 2);
            const int32_t classe = NbProfs + (prof + heure) % (NbRessources - NbProfs);
            const TypeCouloirs couloirs = i % 4 == 0 ? CouloirsDe({0}) : CouloirsDe({0, 1});
            Modele->Cours.push_back({uint32_t(i + 1), test::PositionEssai(heure / (NbHoraires / 2), (heure % (NbHoraires / 2)) * 2, 2,
                                                                          {prof, classe}, couloirs)});
        }
        InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = FairePossede<QWidget>();
        // 100 slices of 40 pixels and 100 rows of 11 with their separators all fit.
        Parent->resize(4300, 1400);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                              FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Image = QImage(Grille->size(), QImage::Format_RGB32);
    }
    ~PlanningVue() { Parent.reset(); }

    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai* Modele = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
    QImage Image;
};

void BM_ReconstructionEtPeinture(benchmark::State& state)
{
    PlanningVue p(static_cast<int32_t>(state.range(0)));
    // Fonts and caches are loaded by a first pass, outside the measure.
    p.Grille->Reconstruire();
    p.Grille->render(&p.Image);
    p.Image.fill(Qt::black);
    for (auto _ : state) {
        p.Grille->Reconstruire();
        p.Grille->render(&p.Image);
        benchmark::DoNotOptimize(p.Image.constBits());
    }
    bench::ExigerPeinture(state, p.Image);
    state.counters["blocs"] = double(p.Grille->Controles().size());
    state.counters["tranches_visibles"] = double(p.Grille->Geometrie().NbTranchesScroll());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReconstructionEtPeinture)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_PasDeSouris(benchmark::State& state)
{
    PlanningVue p(2000);
    p.Grille->Reconstruire();
    const QRect zone = p.Grille->RectGrilleEcran();
    int32_t i = 0;
    for (auto _ : state) {
        // A new point at every step, walking over cells and blocks.
        const QPoint point(zone.left() + (i * 37) % zone.width(), zone.top() + (i * 13) % zone.height());
        ++i;
        QMouseEvent e(QEvent::MouseMove, point, p.Grille->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(p.Grille, &e);
        benchmark::DoNotOptimize(p.Grille->HintCourant().size());
    }
}
BENCHMARK(BM_PasDeSouris)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ReconstructionEtPeinture", 2.2, 2}});
}
