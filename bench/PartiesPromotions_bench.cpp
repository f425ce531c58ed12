// The merged tables of the parts of promotions on a hand-made base (test::TBaseEssaiVide): n
// selected promotions (1, 10 and 100), each with 3 TD partitions of 8 TDs (named alike in every
// promotion, so that every line merges n items) and 4 options:
//   RemplirTablesParties/n: the partitions table, the TD table of every partition of the
//   selection and the options table, filled as the parts screen fills them on a refresh.
// Merging goes through one map per table from the item's key to its line, so the time should
// grow near linearly with the items (x10 promotions: about x10, never x100).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_parties_promotions.

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/SupAffParties.h"
#include "screens/parties/testing/PartiesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

// One base at a time (each is the open base of rank 0).
struct TBasePartiesBanc
{
    explicit TBasePartiesBanc(uint32_t ANombre)
    {
        // The parts' world reads the base it is handed.
        Monde.BaseOuverte = B.Base;
        for (uint32_t i = 0; i < ANombre; ++i) {
            const uint32_t promotion = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("P%1").arg(i));
            for (uint32_t p = 0; p < 3; ++p) {
                std::vector<uint32_t> tds;
                for (uint32_t t = 0; t < 8; ++t)
                    tds.push_back(B.Ressource(TypeGenreRessource::TD, QStringLiteral("TD%1-%2").arg(p).arg(t)));
                const uint32_t partition = B.Partition(promotion, QStringLiteral("Partition %1").arg(p), {});
                for (const uint32_t td : tds)
                    Relier(td, partition);
            }
            std::vector<uint32_t> options;
            for (uint32_t o = 0; o < 4; ++o)
                options.push_back(B.Ressource(TypeGenreRessource::Option, QStringLiteral("Option %1").arg(o)));
            const uint32_t partitionOptions = B.Partition(promotion, QString(), {});
            for (const uint32_t o : options)
                Relier(o, partitionOptions);
            Monde.Promotions.push_back(promotion);
        }
    }
    void Relier(uint32_t APartie, uint32_t APartition)
    {
        TypeRelationRessourcePartition r;
        B.Base->XiRelationRessourcePartition()->InitialiserArticle(r);
        r.NumeroRessource = APartie;
        r.NumeroPartition = APartition;
        B.Base->XiRelationRessourcePartition()->CreerCS(r);
    }

    test::TBaseEssaiVide B;
    test::TMondePartiesEssai Monde;
};

TBasePartiesBanc& BaseParties(uint32_t ANombre)
{
    static Possede<TBasePartiesBanc> base;
    static uint32_t taille = 0;
    if (!base || taille != ANombre) {
        base.reset();
        base = FairePossede<TBasePartiesBanc>(ANombre);
        taille = ANombre;
    }
    return *base;
}

void BM_RemplirTablesParties(benchmark::State& state)
{
    TBasePartiesBanc& b = BaseParties(uint32_t(state.range(0)));
    TypeContexteParties contexte(b.Monde);
    for (auto _ : state) {
        contexte.RemplirTablePartitions();
        std::vector<uint32_t> partitions;
        for (const TypeAffichagePartition& ligne : contexte.TablePartitions())
            for (const uint32_t p : contexte.PartitionsDeNom(ligne.ValeurTri))
                partitions.push_back(p);
        contexte.RemplirTableTD(partitions);
        contexte.RemplirTableOptions(b.Monde.Promotions);
        benchmark::DoNotOptimize(contexte.TableTD().size());
    }
    state.counters["lignesTD"] = double(contexte.TableTD().size());
    state.counters["TD"] = double(contexte.TableTD().empty() ? 0 : contexte.TableTD()[0].NumerosRessources.Count());
}

BENCHMARK(BM_RemplirTablesParties)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RemplirTablesParties", 12, 10}});
}
