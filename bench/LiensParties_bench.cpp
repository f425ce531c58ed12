// The links between parts and the students' parts on a hand-made base (test::TBaseEssaiVide):
// n promotions (3 and 30) of 6 parts each (two TD partitions of two TDs, two options), s
// students (200 and 2,000) spread over the promotions, each in his promotion, one TD and one
// option, and one student in ten also in a TD of the next promotion:
//   TablesLiens/k: both link tables (the promotion's other parts and the other promotions
//   sharing students) for a TD of the first promotion;
//   LignesLstParties/k: the parts at a date of every student of the base at once.
// The students of the selected part are walked once per build and each of their stays once, so
// the time should grow near linearly with the memberships (x10: about x10, never x100).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_liens_parties.

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/parties/appartenances/LignesLiens.h"
#include "screens/parties/appartenances/LignesLstParties.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

// Argument 0: 3 promotions and 200 students; 1: 30 promotions and 2,000 students.
struct TBaseLiensBanc
{
    TBaseLiensBanc(uint32_t APromotions, uint32_t AEleves)
    {
        std::vector<std::vector<uint32_t>> tds(APromotions), options(APromotions);
        std::vector<uint32_t> promotions;
        for (uint32_t i = 0; i < APromotions; ++i) {
            const uint32_t promotion = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("P%1").arg(i));
            promotions.push_back(promotion);
            for (uint32_t p = 0; p < 2; ++p) {
                const uint32_t partition = B.Partition(promotion, QStringLiteral("Partition %1").arg(p), {});
                for (uint32_t t = 0; t < 2; ++t) {
                    const uint32_t td = B.Ressource(TypeGenreRessource::TD, QStringLiteral("TD%1-%2").arg(p).arg(t));
                    Relier(td, partition);
                    tds[i].push_back(td);
                }
            }
            const uint32_t partitionOptions = B.Partition(promotion, QString(), {});
            for (uint32_t o = 0; o < 2; ++o) {
                const uint32_t option = B.Ressource(TypeGenreRessource::Option, QStringLiteral("Option %1").arg(o));
                Relier(option, partitionOptions);
                options[i].push_back(option);
            }
        }
        for (uint32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = B.Eleve(QStringLiteral("E%1").arg(e));
            const uint32_t i = e % APromotions;
            B.Inscrire(eleve, promotions[i]);
            B.Inscrire(eleve, tds[i][e % tds[i].size()]);
            B.Inscrire(eleve, options[i][e % options[i].size()]);
            if (e % 10 == 0)
                B.Inscrire(eleve, tds[(i + 1) % APromotions][0]);
            Eleves.push_back(eleve);
        }
        Selection = tds[0][0];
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
    test::TParametresUtilisateurEssai Parametres;
    std::vector<uint32_t> Eleves;
    uint32_t Selection = 0;
};

TBaseLiensBanc& BaseLiens(int64_t ATaille)
{
    static Possede<TBaseLiensBanc> base;
    static int64_t taille = -1;
    if (!base || taille != ATaille) {
        base.reset();
        base = ATaille == 0 ? FairePossede<TBaseLiensBanc>(3, 200) : FairePossede<TBaseLiensBanc>(30, 2000);
        taille = ATaille;
    }
    return *base;
}

void BM_TablesLiens(benchmark::State& state)
{
    TBaseLiensBanc& b = BaseLiens(state.range(0));
    const TNomsRessources noms(*b.B.Base, b.Parametres);
    size_t autres = 0;
    for (auto _ : state) {
        const TypeTablesLiens tables = ConstruireTablesLiens(*b.B.Base, noms, b.Selection, true);
        autres = tables.AutresClasses.size();
        benchmark::DoNotOptimize(tables.Liens.size());
    }
    state.counters["autresClasses"] = double(autres);
}

void BM_LignesLstParties(benchmark::State& state)
{
    TBaseLiensBanc& b = BaseLiens(state.range(0));
    const TNomsRessources noms(*b.B.Base, b.Parametres);
    size_t lignes = 0;
    for (auto _ : state) {
        lignes = ConstruireLignesLstParties(*b.B.Base, noms, b.Eleves, EncodeDate(2026, 10, 5)).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}

BENCHMARK(BM_TablesLiens)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LignesLstParties)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_TablesLiens", 12, 10}, {"BM_LignesLstParties", 12, 10}});
}
