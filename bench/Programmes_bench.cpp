// The services frame of the programmes display filled for one teacher of 40 and 400 placed
// courses over 36 weeks (TXiAffichageProgrammeService::Remplir: one lesson row a week of each
// course, the service rows, then the numbering), and the numbering alone with 20 programmes
// of 5 contents associated with the teacher's services. Ten times the courses should cost about
// ten times the time: the rows are found by their unique key, never by scanning, and the
// numbering walks the rows once.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_programmes.

#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "screens/programmes/SupAffProgrammeService.h"
#include "screens/programmes/testing/BaseProgrammesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreMatieresBanc = 20;
constexpr uint32_t NombreSemainesBanc = 36;

// A teacher with ACours placed courses over weeks 1 to 36, spread over 20 subjects and the two
// classes, and one programme of 5 contents of 2 lessons associated with each subject for 6A.
struct TProgrammesBench
{
    explicit TProgrammesBench(uint32_t ACours)
    {
        Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Banc"));
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, NombreSemainesBanc);
        std::vector<uint32_t> matieres;
        for (uint32_t m = 0; m < NombreMatieresBanc; ++m)
            matieres.push_back(F.Matiere(QStringLiteral("Matière %1").arg(m)));
        for (uint32_t i = 0; i < ACours; ++i) {
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, i % 120, 1, semaines);
            F.DonnerMatiere(c, matieres[i % NombreMatieresBanc]);
            F.RelationCours(c, Prof, semaines);
            F.RelationCours(c, (i / NombreMatieresBanc) % 2 == 0 ? F.Classe6A : F.Classe6B, semaines);
        }
        for (uint32_t m = 0; m < NombreMatieresBanc; ++m) {
            const uint32_t p = F.Programme(Prof, QStringLiteral("Programme %1").arg(m));
            for (int k = 0; k < 5; ++k)
                F.Contenu(p, QStringLiteral("Contenu %1").arg(k), 2);
            F.Associer(p, {F.Classe6A}, {Prof}, matieres[m]);
        }
    }

    test::TBaseProgrammesEssai F;
    uint32_t Prof = 0;
};

void BM_RemplirServices(benchmark::State& AState)
{
    TProgrammesBench b(uint32_t(AState.range(0)));
    TXiAffichageProgrammeService table(*b.F.Base);
    for (auto _ : AState) {
        table.Remplir(b.Prof, 4);
        benchmark::DoNotOptimize(table.NombreLignes());
    }
    AState.counters["lignes"] = double(table.NombreLignes());
    AState.counters["par_cours"] = benchmark::Counter(double(AState.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RemplirServices)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_NumeroterSeances(benchmark::State& AState)
{
    TProgrammesBench b(uint32_t(AState.range(0)));
    TXiAffichageProgrammeService table(*b.F.Base);
    table.Remplir(b.Prof, 4);
    for (auto _ : AState)
        table.NumeroterSeances();
    AState.counters["lignes"] = double(table.NombreLignes());
}
BENCHMARK(BM_NumeroterSeances)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RemplirServices", 12, 10}, {"BM_NumeroterSeances", 12, 10}});
}
