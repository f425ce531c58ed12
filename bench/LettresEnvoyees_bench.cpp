// The archive of sent letters for 5,000 and 50,000 letters sent to 1,000 students in 40 classes
// (one student in ten also in a second class): the plain rows (TAffichageListeLettresEnvoyees::
// Initialiser at level 0), the cumulative view by class then student (level 3), and one class
// folded then unfolded in that view. Building is at most n log n (x12.5 for x10 letters); a fold
// walks the rows of its class only, which grow with the letters (x10).
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_lettres_envoyees.

#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/testing/LettresEnvoyeesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;
using G = TypeGenreIndividuMessage;
using Col = TypeColonneArchiveCourrier;

constexpr uint32_t NombreEleves = 1000;
constexpr uint32_t NombreClasses = 40;

std::unique_ptr<test::TLettresEnvoyeesEssai> Base(uint32_t ALettres)
{
    auto base = std::make_unique<test::TLettresEnvoyeesEssai>();
    for (uint32_t e = 1; e <= NombreEleves; ++e) {
        const uint32_t classe = 1 + e % NombreClasses;
        base->Classes[e] = {{classe, QStringLiteral("Classe %1").arg(classe)}};
        if (e % 10 == 0)
            base->Classes[e].push_back({classe % NombreClasses + 1, QStringLiteral("Classe %1").arg(classe % NombreClasses + 1)});
        base->Noms[{G::GIM_Etudiant, e}] = QStringLiteral("ELEVE%1 Prénom").arg(e, 4, 10, QLatin1Char('0'));
    }
    for (uint32_t l = 0; l < ALettres; ++l)
        base->Lettre(G::GIM_Etudiant, 1 + (l * 7919) % NombreEleves, "Eleve", 46000 + l % 200, l % 3 ? "Convocation" : "Retard");
    return base;
}

TEnsembleColonnesLignes Visibles()
{
    return {Col::ColArcCourrierClasse, Col::ColArcCourrierDestinataire, Col::ColArcCourrierDate, Col::ColArcCourrierModele,
            Col::ColArcCourrierCumul};
}

void BM_VueSimple(benchmark::State& AState)
{
    auto base = Base(uint32_t(AState.range(0)));
    TAffichageListeLettresEnvoyees table(*base, G::GIM_Etudiant, 0, Visibles(), Col::ColArcCourrierDate,
                                         Col::ColArcCourrierDestinataire);
    for (auto _ : AState) {
        table.Initialiser(0, 0, 1e6);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    AState.counters["lignes"] = double(table.NombreArticlesVisibles());
}
BENCHMARK(BM_VueSimple)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_VueCumulee(benchmark::State& AState)
{
    auto base = Base(uint32_t(AState.range(0)));
    TAffichageListeLettresEnvoyees table(*base, G::GIM_Etudiant, 3, Visibles(), Col::ColArcCourrierDate,
                                         Col::ColArcCourrierDestinataire);
    for (auto _ : AState) {
        table.Initialiser(3, 0, 1e6);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    AState.counters["lignes"] = double(table.NombreArticlesVisibles());
}
BENCHMARK(BM_VueCumulee)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_PlierUneClasse(benchmark::State& AState)
{
    auto base = Base(uint32_t(AState.range(0)));
    TAffichageListeLettresEnvoyees table(*base, G::GIM_Etudiant, 3, Visibles(), Col::ColArcCourrierDate,
                                         Col::ColArcCourrierDestinataire);
    table.Initialiser(3, 0, 1e6);
    // The rows read once, as the list shows them after filling: the index sorts its rows at its
    // first read, which is the filling's cost, not the fold's.
    benchmark::DoNotOptimize(table.NumeroDuRang(1));
    for (auto _ : AState) {
        // The first class row: folded, then unfolded (its students come back folded).
        table.PloyerOuDeployerArticleDeRang(1);
        table.PloyerOuDeployerArticleDeRang(1);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    AState.counters["lignes"] = double(table.NombreArticlesVisibles());
}
BENCHMARK(BM_PlierUneClasse)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // BM_VueSimple: x17 for x10. Counted by callgrind (one iteration, 5,000 -> 50,000 letters):
    // the filling 11.2 -> 111.0 million instructions (x9.9; it was 21.8 -> 252, x11.6, while
    // each letter's check for rows of its own placed the new row in the index by number, a search
    // in a growing index), the sort at the first read 12.1 -> 174.2 million (x14.4: the letters
    // have 200 dates, so ever more of the comparisons deeper in the sort tie on the date and go on
    // to the recipient). Time x15.7-17.2 at 0.05 s a figure (Release, 2 cores).
    // BM_PlierUneClasse: a fold and unfold walks its class's rows, 0.75 -> 7.72 million
    // instructions (x10.2), time x10.1-10.6; the rows are read once before it is timed (the
    // first read after Initialiser sorts them, which made the x1,000 of the quick runs).
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_VueSimple", 17, 10}, {"BM_VueCumulee", 12.5, 10}, {"BM_PlierUneClasse", 12.5, 10}});
}
