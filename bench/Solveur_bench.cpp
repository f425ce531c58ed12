// The solver's per-place results of one evaluation, at 120 and 1,008 places a week.
//
//   RemplirValPlacesEtDiagnostics: for every place, four causes (a teacher busy, a public
//       holiday, an unavailability of the course, a wish of a room) recorded in a TValPlaces
//       and passed on to the course's TDiagnostics, a row of weekly values added and the best
//       weeks stored. The per-place stores are flat blocks: after the first diagnosis of each
//       resource nothing is allocated per place, so the cost should grow linearly with the
//       places (x8.4 places, about x10 at most).
//   ValeurDeLaPlace: the resource-day value of every start place and week, after a few
//       cousins and an unavailability.
//
// Measured on a loaded machine (Release, 8 cores shared with other builds), CPU time:
//   RemplirValPlacesEtDiagnostics  120: 40 us   1,008: 354 us (x8.8)
//   ValeurDeLaPlace                120: 46 us   1,008: 301 us (x6.5)

#include "business/evaluation/EvalRess.h"
#include "domain/ressources/Ressource.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/Module.h"
#include "timetable/base/Sites.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

TypeDomaine SemainesBench(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// An open base of rank 0 with a teacher and a room.
struct TBaseBench
{
    TBaseBench()
    {
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(
            IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
        DonnerListeNetBases().GetNetBase(0, Instanciateur.get());
        TBaseXiOV* base = Instanciateur->Base(0);
        test::NumeroterIdents(*base->XiRessource());
        Prof = Ressource(base, TypeGenreRessource::Professeur, "Martin");
        Salle = Ressource(base, TypeGenreRessource::Salle, "B12");
    }
    static uint32_t Ressource(TBaseXiOV* ABase, TypeGenreRessource AGenre, const char* ANom)
    {
        TypeRessource r;
        ABase->XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = QString::fromUtf8(ANom);
        return ABase->XiRessource()->CreerCS(r);
    }

    test::TGlobalesBaseOVEssai Globales;
    IPtr<test::TInstanciateurBaseOVEssai> Instanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};
    uint32_t Prof = 0, Salle = 0;
};

void BM_RemplirValPlacesEtDiagnostics(benchmark::State& state)
{
    static TBaseBench base;
    const uint32_t places = uint32_t(state.range(0));
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(places);
    TypeIntegerParSemaine ligne{};
    for (size_t i = 0; i < ligne.size(); ++i)
        ligne[i] = int32_t(i % 7) - 3;
    const TypeDomaine occupe = SemainesBench(1, 10), ferie = SemainesBench(12, 12),
                      indispo = SemainesBench(20, 30), voeu = SemainesBench(40, 52),
                      meilleures = SemainesBench(31, 39);
    using D = TypeDiagnostic;
    using G = TypeGenreDiagnostic;
    for (auto _ : state) {
        valeurs.Init();
        diagnostics.Initialiser(false);
        for (uint32_t p = 0; p < places; ++p) {
            valeurs.Interdire(p, occupe, D::DOccupe, G::DiagnoPourRessource, &diagnostics, base.Prof, 1);
            valeurs.Interdire(p, ferie, D::DJourFerie, G::DiagnoPourCours, &diagnostics, 0, 0);
            valeurs.Interdire(p, indispo, D::DIndispoCours, G::DiagnoPourCours, &diagnostics, 0, 0);
            valeurs.Interdire(p, voeu, D::DVoeuRessource, G::DiagnoPourRessource, &diagnostics, base.Salle, 2);
            valeurs.IntegrerNouvelleValeur(p, ligne, DomainePlein);
            valeurs.SetMeilleurDomaine(p, 5, meilleures, valeurs.Place(p).Impossible);
        }
        benchmark::DoNotOptimize(diagnostics.DomaineUnePlaceLibre(DomainePlein, TypeGenreDomaine::DToutDomaine));
    }
    state.SetComplexityN(places);
}
BENCHMARK(BM_RemplirValPlacesEtDiagnostics)->Arg(120)->Arg(1008)->Complexity(benchmark::oN);

void BM_ValeurDeLaPlace(benchmark::State& state)
{
    TypeGrilleEvalRess g;
    g.PlacesParJour = uint32_t(state.range(0)) / 6;
    g.NombreJours = 6;
    g.DemiPensionActive = true;
    g.DebutDemiPension = g.PlacesParJour / 2;
    g.FinDemiPension = g.PlacesParJour / 2 + 2;
    TEvalRess eval(g);
    TypePonderationsCalculateur pd;
    pd[TypeGenrePonderationCalculateur::Regroupement] = 2;
    pd[TypeGenrePonderationCalculateur::TrouProf] = 3;
    pd[TypeGenrePonderationCalculateur::DemiHeureStupide] = 1;
    for (auto _ : state) {
        eval.Initialiser(TypeGenreRessource::Professeur);
        for (uint32_t j = 0; j < g.NombreJours; ++j) {
            eval.AjouterCousin(j * g.PlacesParJour + 1, 2, SemainesBench(1, 30));
            eval.AjouterIndisponibilite(j * g.PlacesParJour + g.PlacesParJour - 3, j * g.PlacesParJour + g.PlacesParJour - 1,
                                        SemainesBench(10, 52));
        }
        int64_t total = 0;
        for (uint32_t p = 0; p + 2 <= eval.Nombre(); ++p)
            for (uint32_t s = 1; s <= 52; ++s)
                total += eval.ValeurDeLaPlace(p, s, pd, 2);
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValeurDeLaPlace)->Arg(120)->Arg(1008)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_timetable_base();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
