// The standard load tests (creation, modification, suppression) over a trivial in-memory service:
// a table of rooms with idents, each elementary step one creation, modification or deletion of
// the table. 100, 1,000 and 10,000 articles an iteration; the creation runs from an empty list,
// the modification and the suppression over the identities a creation remembered (made outside
// the timing). The counter "service_ns" is the time the table's own operations took,
// measured around each of them; "surcout_ns" what the framework adds to it (its detail
// lines, the remembered identities, the ident look-ups, the verdict): it should stay about the
// same from 100 to 10,000 articles, the whole run at most linear (x12 for x10). Both are in
// nanoseconds an article.
//
// Measured (Release, GCC, 15 shared cores under a load of about 17): the whole run x7.4 to x11.0
// for x10 (fitted exponents 0.88 to 0.97); the framework's part of an article 390, 310 and 190 ns
// for a creation at 100, 1,000 and 10,000 articles (no detail line after the 999th), 340 to 170 ns
// for a modification, 180 to 140 ns for a deletion, the table's own 90 to 160 ns.

#include "ExecutionBancs.h"

#include "selftest/charge/TestsChargeEssai.h"

#include <QApplication>

#include <chrono>

namespace {

using namespace orv;
using Horloge = std::chrono::steady_clock;

// The time the table's operations took in a run, in nanoseconds.
int64_t GServiceNs = 0;

template <class F>
void Chronometrer(F&& AOperation)
{
    const auto debut = Horloge::now();
    AOperation();
    GServiceNs += std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now() - debut).count();
}

class TCreationBanc : public TTestDeChargeCreationStd
{
public:
    TCreationBanc(ITesteurDeCharge* ATesteur, test::TXiSalleChargeEssai& ASalles)
        : TTestDeChargeCreationStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TCreationBanc"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override
    {
        test::TypeSalleChargeEssai salle{0, QStringLiteral("S%1").arg(++FNumero)};
        Chronometrer([&] { AIdent = FSalles.NumeroEnIdent(FSalles.CreerCS(salle)); });
        AResumeContenu = salle.Nom;
    }

private:
    test::TXiSalleChargeEssai& FSalles;
    uint32_t FNumero = 0;
};

class TModificationBanc : public TTestDeChargeModificationStd
{
public:
    TModificationBanc(ITesteurDeCharge* ATesteur, test::TXiSalleChargeEssai& ASalles)
        : TTestDeChargeModificationStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TModificationBanc"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override
    {
        AXi = &FSalles;
        ATabClassNameCreation = {QStringLiteral("TCreationBanc")};
    }
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override
    {
        Chronometrer([&] {
            test::TypeSalleChargeEssai salle = FSalles.Get(ANumero);
            salle.Nom += QLatin1Char('m');
            FSalles.ModifierCS(ANumero, salle);
        });
        AResumeContenu = QStringLiteral("m");
    }

private:
    test::TXiSalleChargeEssai& FSalles;
};

class TSuppressionBanc : public TTestDeChargeSuppressionStd
{
public:
    TSuppressionBanc(ITesteurDeCharge* ATesteur, test::TXiSalleChargeEssai& ASalles)
        : TTestDeChargeSuppressionStd(ATesteur, nullptr, QStringLiteral("salle")), FSalles(ASalles) {}
    QString NomClasse() const override { return QStringLiteral("TSuppressionBanc"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override
    {
        AXi = &FSalles;
        AClassNameCreation = QStringLiteral("TCreationBanc");
    }
    void Supprimer(uint32_t ANumero) override
    {
        Chronometrer([&] { FSalles.DetruireCS(ANumero); });
    }

private:
    test::TXiSalleChargeEssai& FSalles;
};

// One kind's run over n articles an iteration, the set-up outside the timing.
enum class TypeBanc { Creation, Modification, Suppression };

void Executer(benchmark::State& state, TypeBanc AType)
{
    const auto n = int32_t(state.range(0));
    int64_t serviceNs = 0;
    int64_t totalNs = 0;
    int64_t lignes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            test::TTesteurDeChargeEssai testeur;
            testeur.NbreEntites = n;
            test::TXiSalleChargeEssai salles;
            const IPtr<TCreationBanc> creation = CreerPartage<TCreationBanc>(&testeur, salles);
            const IPtr<TModificationBanc> modification = CreerPartage<TModificationBanc>(&testeur, salles);
            const IPtr<TSuppressionBanc> suppression = CreerPartage<TSuppressionBanc>(&testeur, salles);
            ITestDeCharge* test = creation.get();
            if (AType != TypeBanc::Creation) {
                creation->RunExec(TypeRunExecTestDeCharge::eRETDC_Exec);
                test = AType == TypeBanc::Modification ? static_cast<ITestDeCharge*>(modification.get())
                                                       : static_cast<ITestDeCharge*>(suppression.get());
            }
            GServiceNs = 0;
            state.ResumeTiming();
            const auto debut = Horloge::now();
            test->RunExec(TypeRunExecTestDeCharge::eRETDC_Exec);
            totalNs += std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now() - debut).count();
            state.PauseTiming();
            serviceNs += GServiceNs;
            lignes = test->GetCptrDetails().size();
            if (test->GetCptr() != TypeCptrTestDeCharge::eCTDC_Ok)
                state.SkipWithError("the run did not end well");
            testeur.Tests.clear();
        }
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    // In nanoseconds an article.
    state.counters["service_ns"] = double(serviceNs) / (iterations * n);
    state.counters["surcout_ns"] = double(totalNs - serviceNs) / (iterations * n);
    state.counters["par_article"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["lignes"] = double(lignes);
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

BENCHMARK(BM_Creation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Modification)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Suppression)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Creation", 12, 10}, {"BM_Modification", 12, 10},
                                                  {"BM_Suppression", 12, 10}});
}
