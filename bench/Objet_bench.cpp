// What the object model costs on the paths every reader and registry takes: a reference taken
// and dropped (atomic counts), a counted object made and freed, an owned one made and freed, and
// a name looked up in the meta-information registry under its lock. A reference on one object
// shared by several threads shows what contention on one count costs.
#include "core/objet/MetaInfo.h"
#include "core/objet/Module.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

struct IBanc : virtual IInterface
{
    ORV_INTERFACE("{5B3C8E21-7A4D-4F6B-9C1E-2D8F0A3B4C51}")
    virtual int Valeur() = 0;
};

class TBanc : public TObjetInterfacable, public virtual IBanc
{
public:
    ORV_INTERFACES(TObjetInterfacable, IBanc)
    int Valeur() override { return 1; }
};

void BM_ReferencePriseEtRelachee(benchmark::State& state)
{
    static IPtr<IBanc> partage = CreerPartage<TBanc>();
    for (auto _ : state) {
        IPtr<IBanc> r(partage);
        benchmark::DoNotOptimize(r.get());
    }
}
BENCHMARK(BM_ReferencePriseEtRelachee)->Threads(1)->Threads(4);

void BM_ObjetCompteCreeEtLibere(benchmark::State& state)
{
    for (auto _ : state) {
        IPtr<TBanc> o = CreerPartage<TBanc>();
        benchmark::DoNotOptimize(o.get());
    }
}
BENCHMARK(BM_ObjetCompteCreeEtLibere);

void BM_ObjetPossedeCreeEtLibere(benchmark::State& state)
{
    for (auto _ : state) {
        Possede<TBanc> o = Creer<TBanc>();
        benchmark::DoNotOptimize(o.get());
    }
}
BENCHMARK(BM_ObjetPossedeCreeEtLibere);

void BM_MetaInfoParNom(benchmark::State& state)
{
    InitialiserModule_core_objet();
    for (auto _ : state) {
        IPtr<IMetaInfo> e = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("INTEGER"));
        benchmark::DoNotOptimize(e.get());
    }
}
BENCHMARK(BM_MetaInfoParNom)->Threads(1)->Threads(4);

} // namespace

int main(int argc, char** argv)
{
    return orv::bench::ExecuterBancs(argc, argv);
}
