// What dragging a move template costs on a week grid of 500 blocks (20 slices over 5 days of 20
// rows) with a diagnosis engine that answers at once: one pointer-move step of the drag, which
// hit-tests the cell under the pointer, moves the trial position there, asks the controller to
// diagnose it again and lays the templates out again. A second measure expands a group of 20
// tabs into a grid of its own (model, copies of the courses, grid rebuilt) and frees it.
// Offscreen, never shown.
#include "controls/grillevue/DragGabarit.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/GrilleVueOnglets.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/InfoGrilleVueOnglets.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/GrilleModeleEssai.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace orv;

namespace {

constexpr int32_t NbTranches = 20;
constexpr int32_t NbJours = 5;
constexpr int32_t NbHoraires = 20;

class TInfoCoursBench : public test::TInfoCoursEssai
{
public:
    using test::TInfoCoursEssai::TInfoCoursEssai;
    Possede<TInfoCours> Cloner() const override { return FairePossede<TInfoCoursBench>(NumeroRef, Position); }
};

class TInfoGrilleBench : public test::TInfoGrilleEssai
{
public:
    using test::TInfoGrilleEssai::TInfoGrilleEssai;
    void DeclarerBlocs() override
    {
        for (const test::TCoursEssai& c : Cours)
            AjouterCours(FairePossede<TInfoCoursBench>(c.Numero, c.Position), TypeMarqueBloc::cBlocNormal);
    }
    TFabriqueInfoGrille GetClasseInfoGrilleVueOnglets() const override
    {
        return [](TInfoCommuneGrille* ACommune) { return FairePossede<TInfoGrilleVueOnglets>(ACommune); };
    }
};

struct SemaineBench
{
    explicit SemaineBench(int32_t ANbCours, bool AEmpiles) : Commune(test::FabriqueDiagnosticEssai(&Etat))
    {
        Commune.FNbHorairesMaster = NbHoraires;
        Commune.FNbPlagesMaster = NbJours;
        Commune.FTailleSequenceMaster = 2;
        auto modele = FairePossede<TInfoGrilleBench>(&Commune);
        Modele = modele.get();
        Modele->Dimensionner(IntervallePlages(0, NbJours), {0, 1}, IntervalleEntiers(0, NbTranches), NbHoraires, 0);
        for (int32_t i = 0; i < ANbCours; ++i) {
            // Stacked: every course at one place (one group of tabs); otherwise spread over the
            // week, two rows each, a few colliding.
            const int32_t h = AEmpiles ? 0 : (i * 7) % (NbJours * NbHoraires / 2);
            const int32_t tranche = AEmpiles ? 0 : i % NbTranches;
            Modele->Cours.push_back({uint32_t(i + 1), test::PositionEssai(h / (NbHoraires / 2), (h % (NbHoraires / 2)) * 2, 2, {tranche},
                                                                          CouloirsDe({0, 1}))});
        }
        Actionneur = InstallerActionneur<test::TActionneurGrilleEssai>(*Modele, TypeModeSelection::cSelecBloc);
        Parent = FairePossede<QWidget>();
        Parent->resize(1300, 1300);
        Grille = test::CreerEnfant<TSXGrille>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                              FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
        Grille->Reconstruire();
    }
    ~SemaineBench() { Parent.reset(); }

    test::TEtatDiagnosticEssai Etat;
    TInfoCommuneGrille Commune;
    TInfoGrilleBench* Modele = nullptr;
    test::TActionneurGrilleEssai* Actionneur = nullptr;
    Possede<QWidget> Parent;
    TSXGrille* Grille = nullptr;
};

void Envoyer(TSXGrille* AGrille, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons)
{
    const Qt::MouseButton bouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(AType, APoint, AGrille->mapToGlobal(APoint), bouton, ABoutons, Qt::NoModifier);
    QApplication::sendEvent(AGrille, &e);
}

void BM_PasGlisserGabarit(benchmark::State& state)
{
    SemaineBench s(500, false);
    // Course 1 moved: its template is grabbed by its middle.
    TInfoBloc* b = s.Modele->Blocs()[0];
    s.Actionneur->SelectionnerBloc(b, false);
    s.Grille->MultiGrille()->Actualiser(s.Actionneur->DiagnostiquerPremier(b->InfoCours), s.Grille, nullptr);
    QCoreApplication::processEvents();
    if (s.Grille->GabaritsDeplacement().empty()) {
        state.SkipWithError("no move template");
        return;
    }
    const QPoint depart = s.Grille->GabaritsDeplacement().front()->Rect().center();
    Envoyer(s.Grille, QEvent::MouseButtonPress, depart, Qt::LeftButton);
    const QRect zone = s.Grille->RectGrilleEcran();
    int32_t i = 0;
    for (auto _ : state) {
        // A new point at every step, walking over the cells of every slice and day.
        const QPoint p(zone.left() + 5 + (i * 37) % (zone.width() - 10), zone.top() + 5 + (i * 13) % (zone.height() - 10));
        ++i;
        Envoyer(s.Grille, QEvent::MouseMove, p, Qt::LeftButton);
    }
    state.counters["pas"] = s.Grille->DragGabarit() ? double(s.Grille->DragGabarit()->NbPas()) : 0.0;
    state.counters["blocs"] = double(s.Modele->Blocs().size());
    Envoyer(s.Grille, QEvent::MouseButtonRelease, depart, Qt::NoButton);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_PasGlisserGabarit)->Unit(benchmark::kMicrosecond);

void BM_DevelopperVingtOnglets(benchmark::State& state)
{
    SemaineBench s(20, true);
    TSXGroupeOnglets* groupe = nullptr;
    for (const auto& c : s.Grille->Controles())
        if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()))
            groupe = g;
    if (!groupe || groupe->NbOnglets() != 20) {
        state.SkipWithError("no group of 20 tabs");
        return;
    }
    QWidget fenetre;
    fenetre.resize(900, 400);
    for (auto _ : state) {
        const Possede<TSXGrille> g(CreerGrilleVueOnglets(groupe, &fenetre, true, nullptr));
        benchmark::DoNotOptimize(g->Controles().size());
    }
}
BENCHMARK(BM_DevelopperVingtOnglets)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
