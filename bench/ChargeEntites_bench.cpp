// The load tests of the classes, the students and the courses run as the load-test window runs
// them: over the open base, a generated base of about 2,000 courses and 100 classes
// (test::TBaseEssaiGeneree, 7,000 course relations), through the base's own list of the
// program's local services, with journalled transactions. 100 and 1,000 articles an iteration:
//
//   BM_Creation/e/n:     the creation test of entity e (0 classes, 1 students, 2 courses) for n
//                        articles; for the courses, the subjects, classes and teachers they draw
//                        on are made first by their own creation tests (a tenth of n each,
//                        since a course test makes ten times its count), outside the timing.
//   BM_Modification/e/n: the modification test over the n articles a creation made outside the
//                        timing (courses have none).
//   BM_Suppression/e/n:  the suppression test of the n articles a creation made.
//
// Each iteration leaves the base as it found it (what the timed test made is deleted outside
// the timing). The counter "par_article" is the time an article. An article's operation finds
// its article by number and walks only what points to it, so its time should grow at most
// logarithmically with the table: x10 articles, x15 at most for the whole run (log 1000 /
// log 100 = 1.5 an article).
//
// Measured (Release, GCC, 15 shared cores under a load of about 10), time an article at 100 and
// 1,000 articles:
//   creation      classes 18.4 / 17.6 us, students 13.9 / 13.6 us, courses 13.0 / 13.4 us
//   modification  classes 33.2 / 33.0 us, students 22.8 / 23.2 us
//   suppression   classes 19.9 / 20.6 us, students 8.8 / 9.3 us, courses 18.1 / 19.7 us
// the whole run x9.5 to x10.8 for x10 (fitted exponents 0.98 to 1.03): flat an article.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_charge_entites.

#include "ExecutionBancs.h"

#include "app/base/ProxiesServicesLocauxOV.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "selftest/charge/TestsChargeClasse.h"
#include "selftest/charge/TestsChargeCours.h"
#include "selftest/charge/TestsChargeEleve.h"
#include "selftest/charge/TestsChargeEssai.h"
#include "selftest/charge/TestsChargeMatiere.h"
#include "selftest/charge/TestsChargeProfesseur.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t KRelationsBase = 7000;

// The generated base of the run with journalled transactions and the program's local services
// in its own list, as an opened base has them; undone with the object.
class TMondeChargeBanc
{
public:
    TMondeChargeBanc() : Base(test::BaseGenereeUnique(KRelationsBase))
    {
        TSetupBaseXi::SetBaseTrans(Base.Base, IPtr<IBaseTrans>(Transactions.get()));
        Services = TProxiesServicesLocauxOV::Creer(nullptr, Base.Base);
        TSetupBaseXi::SetListeProxies(Base.Base, Services.get());
    }
    ~TMondeChargeBanc()
    {
        TSetupBaseXi::SetListeProxies(Base.Base, nullptr);
        Services->Vider();
        Services.reset();
        TSetupBaseXi::SetBaseTrans(Base.Base, nullptr);
    }
    TMondeChargeBanc(const TMondeChargeBanc&) = delete;
    TMondeChargeBanc& operator=(const TMondeChargeBanc&) = delete;

    test::TBaseEssaiGeneree& Base;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(Base.Base);
    Possede<TProxiesServicesLocauxOV> Services;
};

enum class TypeEntite { Classes, Eleves, Cours };
enum class TypeBanc { Creation, Modification, Suppression };

// The tests of one entity, registered with their runner; for the courses, those of the subjects,
// classes and teachers they draw on, made before them.
struct TTestsEntite
{
    TTestsEntite(TypeEntite AEntite, int32_t AArticles)
    {
        testeur.NbreEntites = AEntite == TypeEntite::Cours ? AArticles / 10 : AArticles;
        switch (AEntite) {
        case TypeEntite::Classes:
            Creation = CreerPartage<TTestDeChargeCreationClasses>(&testeur, nullptr);
            Modification = CreerPartage<TTestDeChargeModificationClassesCrees>(&testeur, nullptr);
            Suppression = CreerPartage<TTestDeChargeSuppressionClassesCrees>(&testeur, nullptr);
            break;
        case TypeEntite::Eleves:
            Creation = CreerPartage<TTestDeChargeCreationEleves>(&testeur, nullptr);
            Modification = CreerPartage<TTestDeChargeModificationElevesCrees>(&testeur, nullptr);
            Suppression = CreerPartage<TTestDeChargeSuppressionElevesCrees>(&testeur, nullptr);
            break;
        case TypeEntite::Cours:
            Prealables = {CreerPartage<TTestDeChargeCreationMatieres>(&testeur, nullptr),
                          CreerPartage<TTestDeChargeCreationClasses>(&testeur, nullptr),
                          CreerPartage<TTestDeChargeCreationProfesseurs>(&testeur, nullptr)};
            Nettoyages = {CreerPartage<TTestDeChargeSuppressionProfesseursCrees>(&testeur, nullptr),
                          CreerPartage<TTestDeChargeSuppressionClassesCrees>(&testeur, nullptr),
                          CreerPartage<TTestDeChargeSuppressionMatieresCrees>(&testeur, nullptr)};
            Creation = CreerPartage<TTestDeChargeCreationCours>(&testeur, nullptr);
            Suppression = CreerPartage<TTestDeChargeSuppressionCoursCrees>(&testeur, nullptr);
            break;
        }
    }
    ~TTestsEntite() { testeur.Tests.clear(); }

    static bool Executer(const IPtr<ITestDeCharge>& ATest)
    {
        ATest->RunExec(TypeRunExecTestDeCharge::eRETDC_Exec);
        return ATest->GetCptr() == TypeCptrTestDeCharge::eCTDC_Ok;
    }
    static bool Executer(const std::vector<IPtr<ITestDeCharge>>& ATests)
    {
        bool ok = true;
        for (const IPtr<ITestDeCharge>& t : ATests)
            ok = Executer(t) && ok;
        return ok;
    }

    test::TTesteurDeChargeEssai testeur;
    std::vector<IPtr<ITestDeCharge>> Prealables, Nettoyages;
    IPtr<ITestDeCharge> Creation, Modification, Suppression;
};

void Executer(benchmark::State& state, TypeBanc ABanc)
{
    const auto entite = TypeEntite(state.range(0));
    const auto articles = int32_t(state.range(1));
    TMondeChargeBanc monde;
    TBaseXiOV& base = *monde.Base.Base;
    TXi* const table = entite == TypeEntite::Classes  ? static_cast<TXi*>(base.XiRessource())
                       : entite == TypeEntite::Eleves ? static_cast<TXi*>(base.XiEleve())
                                                      : static_cast<TXi*>(base.XiCours());
    const uint32_t avant = table->NombreArticles();
    for (auto _ : state) {
        state.PauseTiming();
        {
            TTestsEntite tests(entite, articles);
            bool ok = TTestsEntite::Executer(tests.Prealables);
            if (ABanc != TypeBanc::Creation)
                ok = TTestsEntite::Executer(tests.Creation) && ok;
            const IPtr<ITestDeCharge>& mesure = ABanc == TypeBanc::Creation       ? tests.Creation
                                                : ABanc == TypeBanc::Modification ? tests.Modification
                                                                                  : tests.Suppression;
            state.ResumeTiming();
            ok = TTestsEntite::Executer(mesure) && ok;
            state.PauseTiming();
            if (ABanc != TypeBanc::Suppression)
                ok = TTestsEntite::Executer(tests.Suppression) && ok;
            ok = TTestsEntite::Executer(tests.Nettoyages) && ok;
            if (!ok)
                state.SkipWithError("a load test did not end well");
            if (table->NombreArticles() != avant)
                state.SkipWithError("the table did not come back to its count");
        }
        state.ResumeTiming();
    }
    state.counters["par_article"] = benchmark::Counter(double(state.iterations()) * articles,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Creation(benchmark::State& state)
{
    Executer(state, TypeBanc::Creation);
}
void BM_Modification(benchmark::State& state)
{
    Executer(state, TypeBanc::Modification);
}
void BM_Suppression(benchmark::State& state)
{
    Executer(state, TypeBanc::Suppression);
}

// The entity first, the number of articles second (the size).
BENCHMARK(BM_Creation)->ArgsProduct({{0, 1, 2}, {100, 1000}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Modification)->ArgsProduct({{0, 1}, {100, 1000}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Suppression)->ArgsProduct({{0, 1, 2}, {100, 1000}})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Creation", 15, 10, 1}, {"BM_Modification", 15, 10, 1},
                                                  {"BM_Suppression", 15, 10, 1}});
}
