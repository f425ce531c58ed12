// The sorts of the display lists at 10^4 and 10^5 articles.
//
//   SallesTrieesParSite: N rooms spread over 50 sites, one in ten without a site; one
//                        GetTableauSallesTrieesParSite of all of them given in random order.
//                        The sort keys (site, name, code) are built once per room with their
//                        collation keys, so the cost should grow as N log N: from 10^4 to 10^5,
//                        about x14 at most.
//   ElevesTriesParNom:   N students; the numbers of all of them in random order sorted by the
//                        students' name index, as the display of a list of students does.
//
// Measured on a loaded machine (Release, 8 cores shared with other builds), CPU time:
//   SallesTrieesParSite  10^4: 23.8 ms   10^5: 1,155 ms (x48)
//   ElevesTriesParNom    10^4: 11.8 ms   10^5:   406 ms (x34)
// Both grow well beyond N log N at 10^5 on that machine: the comparisons follow one heap block
// per value (rooms) or per article (the index), so cache misses dominate once the keys no longer
// fit in the shared cache. To be measured again on a quiet machine; a single contiguous key per
// article (the values' collation keys end with their only zero byte, so their concatenation
// orders the same) would halve the blocks the room sort follows.

#include "domain/eleves/Module.h"
#include "domain/eleves/TestEleves.h"
#include "domain/ressources/Module.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/TestVisu.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace orv;
using namespace orv::test;

void BM_SallesTrieesParSite(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TTablesVisuEssai tables;
    std::vector<uint32_t> sites;
    for (int i = 0; i < 50; ++i)
        sites.push_back(tables.Site(QStringLiteral("Site %1").arg((i * 37) % 50)));
    std::vector<uint32_t> salles;
    salles.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        TypeRessource r;
        tables.Ressources->InitialiserRessource(r, TypeGenreRessource::Salle);
        const QString k = QString::number((i * 7919) % 1000003);
        r.Nom = QStringLiteral("Salle ") + k;
        r.Code = QStringLiteral("S") + k;
        r.NumeroSite = i % 10 == 0 ? 0 : sites[size_t(i % 50)];
        salles.push_back(tables.Ressources->CreerCS(r));
    }
    std::mt19937 alea(42);
    std::shuffle(salles.begin(), salles.end(), alea);
    TRequetesVisuRessources visu(&tables.Partitions, &tables.Relations, tables.Ressources.get(), &tables.LibellesSalles,
                                 &tables.LibellesClasses, &tables.Sites, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(visu.GetTableauSallesTrieesParSite(salles));
    state.SetComplexityN(n);
}

void BM_ElevesTriesParNom(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TTablesElevesEssai tables;
    std::vector<uint32_t> eleves;
    eleves.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i)
        eleves.push_back(tables.Eleve(QStringLiteral("Élève ") + QString::number((i * 7919) % 1000003),
                                      QStringLiteral("Prénom ") + QString::number(i % 97)));
    std::mt19937 alea(42);
    std::shuffle(eleves.begin(), eleves.end(), alea);
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.Eleves->FIndexParNomPrenomEtDateNaissance->TrierNumeros(eleves));
    state.SetComplexityN(n);
}

BENCHMARK(BM_SallesTrieesParSite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesTriesParNom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_domain_ressources();
    orv::InitialiserModule_domain_eleves();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
