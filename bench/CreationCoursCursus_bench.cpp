// The lines of the course creation from a cursus on a base built here: a promotion following 5
// cursus of 40 subjects each with 3 course types (600 contributions, all personalised), and 150
// or 600 existing courses of the promotion. "construction" builds every line (the existing
// courses and the cursus hours are read once per build); "recalcul" recomputes every course line
// with its subject lines, as a change of every line would. Going from 150 to 600 existing
// courses should cost at most the walk over the courses, once: the per-line walk over all
// courses is what the build's cache removes.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_creation_cours_cursus.

#include "business/testing/BaseEssaiCursus.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

constexpr uint32_t KCursus = 5;
constexpr uint32_t KMatieres = 40;
constexpr uint32_t KTypes = 3;

struct TBaseCreationBench
{
    explicit TBaseCreationBench(uint32_t ACoursExistants)
    {
        std::vector<uint32_t> types, matieres;
        for (uint32_t t = 0; t < KTypes; ++t)
            types.push_back(F.Type(QStringLiteral("T%1").arg(t), int32_t(2 + t)));
        for (uint32_t m = 0; m < KMatieres; ++m)
            matieres.push_back(F.Matiere(QStringLiteral("Matière %1").arg(m)));
        for (uint32_t c = 0; c < KCursus; ++c) {
            std::vector<test::TApportEssai> apports;
            for (const uint32_t m : matieres)
                for (const uint32_t t : types)
                    apports.push_back({m, t, int32_t(1000 + 100 * c)});
            F.Suivre(F.Promo, F.Cursus(QStringLiteral("C%1").arg(c)), 0, apports);
        }
        for (uint32_t i = 0; i < ACoursExistants; ++i)
            // One hour in one week: even 600 courses leave hours to create for every line.
            F.CoursExistant(matieres[i % KMatieres], types[i % KTypes], 2,
                            test::TBaseEssaiVide::Semaines(1 + i % 50, 1 + i % 50));
    }

    test::TBaseEssaiCursus F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
};

void BM_Construction(benchmark::State& state)
{
    TBaseCreationBench b(uint32_t(state.range(0)));
    TLignesCreationCoursDuCursus lignes({b.C, b.F.Promo, 0});
    for (auto _ : state) {
        lignes.ConstruireLignes();
        benchmark::DoNotOptimize(lignes.Liste().NbElement());
    }
    state.counters["lignes"] = double(lignes.Liste().NbElement());
}

void BM_Recalcul(benchmark::State& state)
{
    TBaseCreationBench b(uint32_t(state.range(0)));
    TLignesCreationCoursDuCursus lignes({b.C, b.F.Promo, 0});
    lignes.ConstruireLignes();
    for (auto _ : state) {
        for (int32_t i = 0; i < lignes.Liste().NbElement(); ++i)
            if (TAffichageCreationCoursDuCursus* l = lignes.Liste().AccederAuIemeElement(i); l->EstLigneDeCours())
                lignes.RecalculerLigneEtMatiere(*l);
        benchmark::DoNotOptimize(lignes.Liste().NbElement());
    }
}

BENCHMARK(BM_Construction)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalcul)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
