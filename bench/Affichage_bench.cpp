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
// Measured on a loaded machine (Release, 8 shared cores), one run:
//   see the report of the run in the commit that changes this file.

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
