// The course grid controller on a generated base of 300 courses over four teachers (6 days of
// 40 places): a scripted pick-up of a course (its diagnosis included), 100 moves of its marker
// each diagnosed again, and the drop on the last cell through the placement operations (their
// world a recording fake); and the batch treatment of courses with an operation that changes
// nothing, over 100 and 1,000 courses of the small test base.
//
// Measured (Release, 8 cores shared, load average about 19): a pick-up, 100 moves and a drop
// 0.65 ms (CPU 0.54 ms); the batch 0.081 ms over 100 courses, 0.79 ms over 1,000 (near linear).

#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/testing/MondeActionneurGrilleCoursEssai.h"
#include "screens/planning/grille/MondeTraitementGrilleEssai.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"
#include "screens/planning/traitements/SupTraiterCours.h"
#include "screens/testing/HoteEcranEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace orv;

namespace {

using B = test::TBaseEssaiVide;

constexpr int32_t NbProfsBench = 4;
constexpr uint32_t PlacesParJourActionneur = 40;
constexpr int32_t NbDeplacements = 100;

struct GrilleBench
{
    GrilleBench()
    {
        Monde.SalleOccupeePermise = true;
        TParametresTemps* t = F.Base->ParametresTemps();
        t->FPlacesParJour = PlacesParJourActionneur;
        t->FHeuresParJour = 10;
        std::vector<uint32_t> profs;
        for (int32_t i = 0; i < NbProfsBench; ++i)
            profs.push_back(F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i)));
        const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        for (int32_t i = 0; i < 300; ++i) {
            const uint32_t place = uint32_t((i / NbProfsBench) * 7 % int32_t(6 * PlacesParJourActionneur - 2));
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, B::Semaines(1, 10));
            F.RelationCours(c, profs[size_t(i % NbProfsBench)], B::Semaines(1, 10));
            F.RelationCours(c, classe, B::Semaines(1, 10));
            Traitement.Cours[c] = F.Base->XiCours()->Get(c);
        }
        // Every drop is allowed on the weeks of the courses.
        Traitement.Reponse.Domaine = B::Semaines(1, 10);
        Commune = FairePossede<TInfoCommuneGrilleCoursEmploiJour>(F.Base, TypeAbonnes{}, nullptr);
        Modele = FairePossede<TInfoGrilleCoursEmploiJourNormal>(Commune.get());
        Modele->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, Commune->FNbHorairesMaster, 0);
        Modele->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, profs.front())},
                                   B::Semaines(1, 10));
        Modele->RecalculerBlocs(false, false);
        Actionneur = InstallerActionneur<TActionneurGrilleCours>(*Modele, TypeModeSelection::cSelecCours, Traitement, Monde);
    }
    ~GrilleBench()
    {
        Actionneur = nullptr;
        Modele.reset();
    }

    test::TDialoguesEssai Dialogues;
    B F;
    test::TMondeEssai Traitement;
    test::TMondeActionneurGrilleEssai Monde{F};
    Possede<TInfoCommuneGrilleCoursEmploiJour> Commune;
    Possede<TInfoGrilleCoursEmploiJourNormal> Modele;
    TActionneurGrilleCours* Actionneur = nullptr;
};

void BM_PriseCentDeplacementsDepot(benchmark::State& state)
{
    GrilleBench g;
    TInfoCours* cours = g.Modele->Blocs().front()->InfoCours;
    int64_t places = 0;
    for (auto _ : state) {
        (void)g.Actionneur->SelectionnerBloc(cours->Blocs().front(), false);
        (void)g.Actionneur->Diagnostiquer(cours);
        TMarqueur* m = g.Commune->MarqueurDeplacement();
        if (!m) {
            state.SkipWithError("aucun marqueur");
            break;
        }
        TypePosition p = m->PositionSelectionnee();
        for (int32_t k = 0; k < NbDeplacements; ++k) {
            p.Tranches.Vider();
            p.Tranches.Ajouter(k % 6);
            p.HoraireDebut = TypeHoraire((k * 7) % int32_t(PlacesParJourActionneur - 2));
            m->Positionner(p);
            (void)g.Actionneur->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticForce, -1);
        }
        // The recording world moved its copy of the course: it starts from the base again.
        g.Traitement.Cours[cours->NumeroRef] = g.F.Base->XiCours()->Get(cours->NumeroRef);
        TypeReselectionCours selection;
        (void)g.Actionneur->PlacerMarqueur(-1, true, selection);
        (void)g.Actionneur->QuitterModeDiagnostic();
        places = g.Traitement.NbPlacements;
    }
    // One placement a pick-up: every drop went through to the course service.
    state.counters["placements"] = double(places);
}
BENCHMARK(BM_PriseCentDeplacementsDepot)->Unit(benchmark::kMillisecond);

void BM_TraiterCoursSansEffet(benchmark::State& state)
{
    test::TMondeOperationsCoursEssai m;
    const int32_t voulus = int32_t(state.range(0));
    std::vector<uint32_t> existants;
    for (auto it = m.Base.Base->XiCours()->Numeros(); it.Suivant();)
        existants.push_back(it.Courant());
    for (int32_t i = int32_t(existants.size()); i < voulus; ++i)
        (void)m.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, uint32_t(i % 200), 1, B::Semaines(1, 10));
    TOptionsTraiterCours o;
    int64_t vus = 0;
    for (auto _ : state) {
        vus = 0;
        (void)TraiterCours(
            *m.Base.Base, m.Ops.Contexte,
            [&](uint32_t) {
                ++vus;
                return false;
            },
            {}, o);
    }
    state.counters["cours"] = double(vus);
}
BENCHMARK(BM_TraiterCoursSansEffet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_TraiterCoursSansEffet", 12, 10}});
}
