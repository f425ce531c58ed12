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
// Measured in Release on the shared machine (under other builds), CPU time, median of 3:
//   AjouterPeriode            10 students: 2.68 us a call, 10,000 students: 2.84 us (x1.06)
//   ModifierReglementTableau  100: 0.34 ms (3.4 us an absence), 1,000: 4.2 ms (4.2 us),
//                             10,000: 43.7 ms (4.4 us): x10.3 from 1,000 to 10,000; x12.6 from
//                             100 to 1,000, the smallest array still fitting the caches.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesAbsences.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "services/cours/Module.h"
#include "timetable/base/BaseXiOV.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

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

BENCHMARK(BM_AjouterPeriode)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModifierReglementTableau)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_cours();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
