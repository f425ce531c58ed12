// The students of an old base (layout of 7.0.2 to 7.0.4: raw records, no login) read into a
// table: each receives a login made from its surname, the homonyms numbered 2, 3... in reading
// order. The surnames repeat (ten of them), so that a login search that walked through the
// logins already given would grow with the square of the homonyms; the reading must stay near
// n log n (the in-memory indexes): 10^3, 10^4 and 10^5 students.

#include "storage/personnes/BasePersonnesEssai.h"
#include "storage/personnes/Module.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstring>

namespace {

using namespace orv;
using namespace orv::essaipersonnes;

QByteArray ElevesAnciens(int64_t ANombre)
{
    static const char* const noms[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert",
                                       "Richard", "Durand", "Dubois", "Moreau", "Laurent"};
    QByteArray octets;
    octets.reserve(int(ANombre * int64_t(sizeof(TypeNetEleveAvant7_0_5))));
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeNetEleveAvant7_0_5 e{};
        e.Ident = uint32_t(i + 1);
        e.Nom = QString::fromLatin1(noms[i % 10]);
        e.Prenom = QStringLiteral("P%1").arg(i);
        e.Indicatif = QStringLiteral("+33");
        octets.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    return octets;
}

void BM_ElevesAnciens_Lire(benchmark::State& state)
{
    const QByteArray octets = ElevesAnciens(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<TBasePersonnesEssai>(TypeVersion::FaireVersion(7, 0, 4, 0));
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireArticles(QStringLiteral("ELEVE"), octets, int32_t(state.range(0)));
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        base.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ElevesAnciens_Lire)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_storage_personnes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
