// The weekly planning's grid, offscreen into a picture: a teacher with 30 courses spread over the
// year, shown over 10, 36 and 52 display weeks. Measured: the weekly model and its view built
// (the week colourings and totals included), one full paint, and one step of a scripted drag of
// 100 moves in which the marker goes to another cell and week, the move templates (one a week,
// each with its rank among the recommended weeks) are laid out again and the grid is painted
// with the target colour of every cell.
//
// Measured (Release, 8 cores shared, load average 25 to 28, wall, two runs): built 0.49 to 0.63,
// 1.75 to 1.81 and 2.00 to 2.51 ms for 10, 36 and 52 weeks (x3.2 to x5.1 from 10 to 52 weeks); a
// full paint 1.86 to 2.57, 3.54 to 5.32 and 5.37 to 5.57 ms (x2.2 to x2.9); a drag step with 5, 18
// and 26 templates 4.25, 9.20 and 11.1 ms (x2.6). The growth from 10 to 52 weeks is the ratio of the
// 52-week to the 10-week figure of each measure.

#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"
#include "screens/planning/hebdo/SXGrilleCoursEmploiHebdo.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

using BH = test::TBaseEssaiVide;

constexpr int32_t NbCoursHebdo = 30;
constexpr int32_t NbPasGlisserHebdo = 100;

struct PlanningHebdoBench
{
    explicit PlanningHebdoBench(int32_t ANbSemaines) : Semaines(BH::Semaines(1, uint32_t(ANbSemaines)))
    {
        F.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof"));
        for (int32_t i = 0; i < NbCoursHebdo; ++i) {
            // Every course on its own place of the week, in one week in two or three.
            const uint32_t place = uint32_t(i * 3 % (5 * 20 - 2));
            const TypeDomaine semaines = i % 2 == 0 ? BH::UneSemaineSurDeux(1, 52) : BH::UneSemaineSurDeux(2, 52);
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, semaines);
            F.RelationCours(c, Prof, semaines);
        }
        Parametres = FairePossede<TParametresUtilisateur>(*F.Base);
        Parametres->SetAffichageDureePlanningHebdommadaire(true);
        Commune = FairePossede<TInfoCommuneGrilleCoursHebdo>(F.Base, TypeAbonnes{}, nullptr, Parametres.get());
        Parent.resize(1600, 1000);
    }
    ~PlanningHebdoBench()
    {
        if (Commune)
            Commune->SetMarqueurDeplacement(nullptr);
        Grille.reset();
    }
    void Construire()
    {
        Grille.reset();
        auto m = FairePossede<TInfoGrilleCoursEmploiHebdoNormal>(Commune.get());
        m->Vider();
        m->Dimensionner({1, 2, 3, 4, 5}, {0}, {}, Commune->FNbHorairesMaster, 0);
        m->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, Prof)}, Semaines);
        TJeuxCouleurs jeu;
        jeu.CouleurLight = 0xF8F0E8;
        Grille.reset(test::CreerEnfant<TSXGrilleCoursEmploiHebdo>(&Parent, false, FairePossede<TRangeurBlocsParCliques>(),
                                                              FairePossede<TOptionsGrilleCours>(jeu), nullptr,
                                                              std::move(m)));
        Grille->setGeometry(0, 0, 1600, 1000);
        Grille->Reconstruire();
    }
    int64_t Peindre()
    {
        QPainter p(&Image);
        Grille->render(&p, QPoint(0, 0));
        return int64_t(Grille->InfoGrille().Blocs().size());
    }
    // The first course enters a move; every other week is recommended.
    TMarqueur* CommencerDeplacement()
    {
        TInfoCours* c = Grille->InfoGrille().Blocs().front()->InfoCours;
        auto m = FairePossede<TMarqueur>(c, std::vector<int32_t>{}, std::vector<int32_t>{}, false);
        m->Positionner(c->Position);
        for (int32_t s : c->Position.Tranches)
            if (s % 4 == 1)
                m->TranchesRecommandees.Ajouter(s);
        TMarqueur* r = m.get();
        Commune->SetMarqueurDeplacement(std::move(m));
        Commune->GetDiagnostic(&Grille->InfoGrille())->Diagnostiquer(c, c->Position);
        return r;
    }

    BH F;
    TypeDomaine Semaines;
    uint32_t Prof = 0;
    Possede<TParametresUtilisateur> Parametres;
    Possede<TInfoCommuneGrilleCoursHebdo> Commune;
    QWidget Parent;
    // Made and freed here, before the set's shared information and the parent go.
    Possede<TSXGrilleCoursEmploiHebdo> Grille;
    QImage Image{1600, 1000, QImage::Format_RGB32};
};

void BM_ConstructionPlanningHebdo(benchmark::State& state)
{
    PlanningHebdoBench e(int32_t(state.range(0)));
    for (auto _ : state)
        e.Construire();
    state.counters["blocs"] = double(e.Grille->InfoGrille().Blocs().size());
}
BENCHMARK(BM_ConstructionPlanningHebdo)->Arg(10)->Arg(36)->Arg(52)->Unit(benchmark::kMillisecond);

void BM_PeinturePlanningHebdo(benchmark::State& state)
{
    PlanningHebdoBench e(int32_t(state.range(0)));
    e.Construire();
    int64_t blocs = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state)
        blocs = e.Peindre();
    bench::ExigerPeinture(state, e.Image);
    state.counters["blocs"] = double(blocs);
}
BENCHMARK(BM_PeinturePlanningHebdo)->Arg(10)->Arg(36)->Arg(52)->Unit(benchmark::kMillisecond);

void BM_PasGlisserPlanningHebdo(benchmark::State& state)
{
    PlanningHebdoBench e(int32_t(state.range(0)));
    e.Construire();
    TMarqueur* m = e.CommencerDeplacement();
    TypePosition p = m->PositionSelectionnee();
    int32_t i = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state) {
        // The course keeps its weeks (a template in each) and goes to another day and place.
        const int32_t k = i++ % NbPasGlisserHebdo;
        p.Plage = 1 + k % 5;
        p.HoraireDebut = TypeHoraire((k * 7) % 18);
        m->Positionner(p);
        e.Grille->ActualiserGabarits();
        benchmark::DoNotOptimize(e.Peindre());
    }
    bench::ExigerPeinture(state, e.Image);
    state.counters["gabarits"] = double(e.Grille->GabaritsDeplacement().size());
}
BENCHMARK(BM_PasGlisserPlanningHebdo)->Arg(10)->Arg(36)->Arg(52)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
