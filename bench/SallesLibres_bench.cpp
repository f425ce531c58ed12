// The free-room search of one course (RechercherPlacesLibres in course mode) over the 52 weeks of
// the small base of the business rules (6 days of 20 places) with 75, 150 and 300 rooms added,
// one room in three taken one week in two by a course of its own. The course is evaluated once
// in a rolled-back simulation, then each room's occupation is computed once per tested week set
// and every start place read from the arrays: doubling the rooms should cost at most about x2.2.
// The week-by-week search ("Libre au moins 1 semaine") computes each room once per week of the
// period: its cost against the plain one should stay within about x53.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_salleslibres.

#include "business/evaluation/PonderationsCalculateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/JourFerie.h"
#include "editing/libres/MondeSallesLibres.h"
#include "editing/libres/RechercheSallesLibres.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

class TEditeurBench : public IEditeurSemainesSalle
{
public:
    TypeDomaine DomaineSaisi() const override { return FDomaine; }
    void DefinirDomaineSaisi(const TypeDomaine& ADomaine) override { FDomaine = ADomaine; }

private:
    TypeDomaine FDomaine;
};

struct TEnvironnementBench : IMondeSallesLibres
{
    TypeDomaine PeriodeActive() const override { return DomainePlein; }
    TypePonderationsCalculateur Ponderations() const override { return {}; }
    TypeEtatCours EtatPourCoursPoseManuellement() const override { return TypeEtatCours::Pose; }
    bool TestsAleatoiresEnCours() const override { return true; }
    bool CoursProtege(uint32_t) const override { return false; }
    bool RessourceProtegee(uint32_t) const override { return false; }
    bool SalleVisible(uint32_t) const override { return true; }
    uint32_t SiteDeSalle(uint32_t) const override { return 0; }
    std::vector<uint32_t> RubriquesDeSalle(uint32_t) const override { return {}; }
    bool FiltreFamillesActif() const override { return false; }
    std::vector<uint32_t> SelectionListeSalles() const override { return {}; }
    void MarquerSalleExtraite(uint32_t) override {}
    Possede<IEditeurSemainesSalle> CreerEditeur() override { return FairePossede<TEditeurBench>(); }
    void MontrerPatience(const QString&) override { ++Patiences; }
    void MasquerPatience() override { --Patiences; }
    uint32_t PremiereDemandeSelectionnee() const override { return 0; }
    uint32_t MatiereReservation() override { return 0; }
    TStatutOu<uint32_t> CreerCoursSelonFiche(uint32_t) override { return 0u; }
    void VerifierLiensSalles(uint32_t) override {}

    int32_t Patiences = 0;
};

struct TMondeSallesLibres
{
    explicit TMondeSallesLibres(uint32_t ANombreSalles)
    {
        TSetupBaseXi::SetBaseTrans(Base.Base, IPtr<IBaseTrans>(Transactions.get()));
        // Without the base's holiday every day of the 52 weeks may take the course.
        Base.Base->XiJourFerie()->DetruireCS(Base.Toussaint);
        const TypeDomaine uneSurDeux = test::TBaseEssaiVide::UneSemaineSurDeux(1, 52);
        for (uint32_t i = 0; i < ANombreSalles; ++i) {
            const uint32_t salle = Base.Salle(QStringLiteral("Salle %1").arg(i + 1, 3, 10, QLatin1Char('0')));
            if (i % 3 == 0) {
                const uint32_t c =
                    Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, (i * 7) % 100, 2, uneSurDeux);
                Base.RelationCours(c, salle, uneSurDeux);
            }
        }
        Ops.Fiche.Reinitialiser(DomainePlein);
        Ops.Fiche.AjouterLesCours({Base.NonPlace});
        Recherche.Initialiser();
        Recherche.AppliquerPeriodeRecherche(false, test::TBaseEssaiVide::Semaines(1, 52));
        Ops.Fiche.DureeDesCours = 2;
    }
    ~TMondeSallesLibres()
    {
        Recherche.Liberer();
        TSetupBaseXi::SetBaseTrans(Base.Base, {});
    }

    test::TBaseEssaiRelations Base;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(Base.Base);
    test::TOperationsCoursEssai Ops{*Base.Base};
    TEnvironnementBench Environnement;
    TRechercheSallesLibres Recherche{Ops.Contexte, Environnement};
};

void Rechercher(benchmark::State& state, bool ASemaineParSemaine)
{
    TMondeSallesLibres m(uint32_t(state.range(0)));
    bool trouve = false;
    for (auto _ : state) {
        trouve = m.Recherche.RechercherPlacesLibres(TypeRechercheSalle::tr_RechercheSallePourCours, {}, 0, false,
                                                    ASemaineParSemaine, 0);
        benchmark::DoNotOptimize(trouve);
    }
    uint32_t lignes = 0;
    for (uint32_t p = 0; p < 120; ++p)
        lignes += m.Recherche.NombreSallesLibres(p);
    state.counters["lignes"] = double(lignes);
    state.counters["trouve"] = trouve ? 1 : 0;
}

void BM_RechercherPlacesLibres(benchmark::State& state)
{
    Rechercher(state, false);
}

void BM_RechercherPlacesLibresSemaineParSemaine(benchmark::State& state)
{
    Rechercher(state, true);
}

BENCHMARK(BM_RechercherPlacesLibres)->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercherPlacesLibresSemaineParSemaine)->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RechercherPlacesLibres", 2.2, 2}});
}
