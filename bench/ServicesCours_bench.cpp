// The course service: the cost of a room replacement and of a deletion with compaction against
// the length of the array of courses (below).
// The students' absence service: the cost of one period change against the size of the base,
// and of an array of settlement changes against its length.
//
//   AjouterPeriode:            one AjouterPeriode then one SupprimerPeriode of the same period for
//                              one student among N (10 and 10,000), each student with 5 absences;
//                              time per call. A period change walks only its student's absences
//                              (the index by student and end), so the time should not grow with
//                              the other students (x1.5 at most from 10 to 10,000).
//   ModifierReglementTableau:  the settlement of N absences (100, 1,000, 10,000; 10 a student, in
//                              separate weeks) changed in one array call; time per absence. Each
//                              element is one merge over its student's absences, so the array
//                              should grow linearly (x10 at most about x11).
//
//   RemplacerRessources:       room A replaced by room B on N courses (50, 500, 5,000) of one
//                              generated base of about 5,000 courses, then B by A again; time per
//                              course and pass. Each course is changed in its own transaction
//                              and the pass compacts each course once, so the time per course
//                              should stay within about x1.2 as the array grows tenfold. Course
//                              editing answers "free" (the checks of the rooms' occupation are
//                              course editing's, not the service's).
//   SupprimerTableauCompactage: N courses (200, 2,000) as families of a parent and two children
//                              placed alike on weeks 1-5 and 6-10, in a generated base of about
//                              2,000 courses; weeks 6-10 deleted from all in one call, so each
//                              second child goes and each parent, left with one child, is
//                              compacted into a simple course; time per course given. Same
//                              bound: about x1.2 from 200 to 2,000.
//   ModifierPlaceSurDomaine:   in a generated base of N courses (500, 5,000), one placed course
//                              after the other taken off its place and dropped back on it over
//                              its weeks, the drop evaluated by the solver; time per drop. A
//                              drop evaluates one course, so it should cost about the same in a
//                              base ten times larger (x2 at most).
//
// Measured in Release on the shared machine (under other builds), CPU time, median of 3:
//   AjouterPeriode            10 students: 2.68 us a call, 10,000 students: 2.84 us (x1.06)
//   ModifierReglementTableau  100: 0.34 ms (3.4 us an absence), 1,000: 4.2 ms (4.2 us),
//                             10,000: 43.7 ms (4.4 us): x10.3 from 1,000 to 10,000; x12.6 from
//                             100 to 1,000, the smallest array still fitting the caches.
//   RemplacerRessources       50: 2.04 ms (20.4 us a course and pass), 500: 19.8 ms (19.8 us),
//                             5,000: 199 ms (19.9 us): x1.0 (before the destinations were
//                             copied once a pass instead of once a course: 46 us at 5,000).
//   SupprimerTableauCompactage 200: 4.18 ms (21.1 us a course), 2,000: 44.0 ms (22.0 us): x1.04.
//   ModifierPlaceSurDomaine   500 courses: 2.45 ms a drop, 5,000: 0.19 ms: the small base is the
//                             slow one. Most of its time is the allocator: the evaluation's place
//                             values take and free a large block for each drop, and in the small
//                             base's heap that block sits at the top, so each free gives the
//                             memory back to the system and each drop faults it in again. Keeping
//                             the evaluation's diagnosis and values between drops halved it (from
//                             5.1 ms; 0.28 ms at 5,000); the block the solver's place values take
//                             inside the evaluation is still made for each drop.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesAbsences.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/Module.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace {

using namespace orv;

struct TBaseAbsences
{
    // AEleves students, each with AParEleve absences of places 0 to 9 in weeks 2, 4, 6...
    TBaseAbsences(uint32_t AEleves, uint32_t AParEleve)
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceAbsenceEleve>(&Liste, nullptr, F.Base);
        Service = DonnerServiceAbsenceEleve(&Liste);
        for (uint32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = F.Eleve(QStringLiteral("Eleve %1").arg(e));
            if (e == 0)
                Premier = eleve;
            for (uint32_t a = 0; a < AParEleve; ++a) {
                TypeAbsenceEleve abs;
                F.Base->XiAbsenceEleve()->InitialiserArticle(abs);
                abs.NumeroEleve = eleve;
                abs.SemaineDebut = abs.SemaineFin = 2 + 2 * a;
                abs.PlaceFin = 9;
                F.Base->XiAbsenceEleve()->CreerCS(abs);
            }
        }
    }
    ~TBaseAbsences()
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceAbsenceEleve> Service;
    uint32_t Premier = 0;
};

void BM_AjouterPeriode(benchmark::State& state)
{
    TBaseAbsences b(uint32_t(state.range(0)), 5);
    for (auto _ : state) {
        b.Service->AjouterPeriode(b.Premier, 3, 0, 3, 9, false);
        b.Service->SupprimerPeriode(b.Premier, 3, 0, 3, 9);
    }
    state.counters["par_appel"] = benchmark::Counter(double(state.iterations()) * 2,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ModifierReglementTableau(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    TBaseAbsences b(nombre / 10, 10);
    bool reglee = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Each change replaces the absences by new ones: their numbers are read again.
        const std::vector<uint32_t> absences = b.F.Base->XiAbsenceEleve()->NumerosArticles();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            b.Service->ModifierReglementTableau(absences, reglee, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
        reglee = !reglee;
    }
    state.counters["par_absence"] = benchmark::Counter(double(state.iterations()) * nombre,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The course service over a generated base, with journalled transactions, every right, and
// course editing answering "free" everywhere.
struct TServiceCoursGenere
{
    explicit TServiceCoursGenere(test::TBaseEssaiGeneree& ABase) : F(ABase)
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        Service = CreerPartage<TServiceCours>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
    }
    ~TServiceCoursGenere()
    {
        Service = {};
        Liste.Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    TServiceCoursGenere(const TServiceCoursGenere&) = delete;
    TServiceCoursGenere& operator=(const TServiceCoursGenere&) = delete;

    test::TBaseEssaiGeneree& F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<test::TDroitsCoursEssai> Droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<test::TEditionCoursEssai> Edition = CreerPartage<test::TEditionCoursEssai>();
    IPtr<TServiceCours> Service;
};

// Rooms A and B of the replacement bench, A given to every generated course on its weeks; made
// once for the run's base.
struct TSallesRemplacement
{
    uint32_t A = 0, B = 0;
};

TSallesRemplacement SallesRemplacement(test::TBaseEssaiGeneree& ABase)
{
    static test::TBaseEssaiGeneree* base = nullptr;
    static TSallesRemplacement salles;
    if (base != &ABase) {
        base = &ABase;
        salles.A = ABase.Salle(QStringLiteral("Remplacee"));
        salles.B = ABase.Salle(QStringLiteral("Remplacante"));
        for (uint32_t c : ABase.Cours)
            ABase.RelationCours(c, salles.A, ABase.Base->XiCours()->Get(c).DomaineCours);
    }
    return salles;
}

void BM_RemplacerRessources(benchmark::State& state)
{
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(18000);
    const TSallesRemplacement salles = SallesRemplacement(base);
    TServiceCoursGenere s(base);
    const auto nombre = std::min<size_t>(size_t(state.range(0)), base.Cours.size());
    const TTableauNumeros cours(base.Cours.begin(), base.Cours.begin() + std::ptrdiff_t(nombre));
    TTableauNumeros dest;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.Service->RemplacerRessourcesPourTableau(cours, dest, salles.A, {salles.B}, DomainePlein,
                                                                           false, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
        benchmark::DoNotOptimize(s.Service->RemplacerRessourcesPourTableau(cours, dest, salles.B, {salles.A}, DomainePlein,
                                                                           false, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    }
    state.counters["cours"] = double(nombre);
    state.counters["par_cours"] = benchmark::Counter(double(state.iterations()) * 2 * double(nombre),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SupprimerTableauCompactage(benchmark::State& state)
{
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(7000);
    TServiceCoursGenere s(base);
    const uint32_t prof = base.Professeurs.front();
    const auto familles = uint32_t(state.range(0)) / 3;
    TXiCours* xi = base.Base->XiCours();
    for (auto _ : state) {
        state.PauseTiming();
        TTableauNumeros cours;
        for (uint32_t f = 0; f < familles; ++f) {
            const uint32_t pere = base.TBaseEssaiVide::Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1,
                                             test::TBaseEssaiVide::Semaines(1, 10));
            const uint32_t fils1 = base.TBaseEssaiVide::Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1,
                                              test::TBaseEssaiVide::Semaines(1, 5));
            const uint32_t fils2 = base.TBaseEssaiVide::Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1,
                                              test::TBaseEssaiVide::Semaines(6, 10));
            base.Parente(pere, fils1);
            base.Parente(pere, fils2);
            base.RelationCours(fils1, prof, test::TBaseEssaiVide::Semaines(1, 5));
            base.RelationCours(fils2, prof, test::TBaseEssaiVide::Semaines(6, 10));
            base.RelationCours(pere, prof, test::TBaseEssaiVide::Semaines(1, 10));
            cours.insert(cours.end(), {pere, fils1, fils2});
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.Service->SupprimerTableau(cours, test::TBaseEssaiVide::Semaines(6, 10), false, {},
                                                             TypeOptionOperationTableau::OOT_ContinuerSiErreur));
        state.PauseTiming();
        // What is left goes, so that every run starts from the generated base.
        (void)s.Service->SupprimerTableau(xi->EnleverNumerosInexistants(cours), DomainePlein, false, {},
                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        state.ResumeTiming();
    }
    state.counters["par_cours"] = benchmark::Counter(double(state.iterations()) * 3 * familles,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// N placed courses of a generated base (500, 5,000): one course after the other taken off its
// place, then dropped back on it over its weeks; the drop is evaluated by the solver.
void BM_ModifierPlaceSurDomaine(benchmark::State& state)
{
    // About 3.5 course relations a generated course.
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(uint32_t(state.range(0)) * 7 / 2);
    TServiceCoursGenere s(base);
    TXiCours* xi = base.Base->XiCours();
    const uint32_t nonPlace = base.Base->ParametresTemps()->NONPLACE();
    const TypeEnsembleEtatCours verrous{TypeEtatCours::Impose};
    size_t i = 0;
    for (auto _ : state) {
        const uint32_t c = base.Cours[i++ % base.Cours.size()];
        const TypeCours avant = xi->Get(c);
        uint32_t dest = 0, hors = 0;
        try {
            s.Service->ModifierPlaceSurDomaine(c, dest, hors, nonPlace, TypeEtatCours::APoser, avant.DomaineCours, false,
                                               false, true, verrous, DomainePlein, false);
            s.Service->ModifierPlaceSurDomaine(c, dest, hors, avant.Place, TypeEtatCours::Pose, avant.DomaineCours, false,
                                               false, true, verrous, DomainePlein, false);
        } catch (Exception& e) {
            state.SkipWithError(e.Message().toStdString().c_str());
            break;
        }
        if (dest != c || xi->Get(c).Place != avant.Place) {
            state.SkipWithError("course not back on its place");
            break;
        }
    }
    state.counters["cours"] = double(base.Cours.size());
    state.counters["par_depot"] = benchmark::Counter(double(state.iterations()) * 2,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AjouterPeriode)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModifierReglementTableau)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemplacerRessources)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupprimerTableauCompactage)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
// Last: it makes its own generated bases, which the room bench must not find.
BENCHMARK(BM_ModifierPlaceSurDomaine)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_cours();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AjouterPeriode", 1.5, 1000},
                                                  {"BM_ModifierReglementTableau", 11, 10},
                                                  {"BM_RemplacerRessources", 12, 10},
                                                  {"BM_SupprimerTableauCompactage", 12, 10},
                                                  {"BM_ModifierPlaceSurDomaine", 2, 10}});
}
