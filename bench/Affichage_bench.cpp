// The sorts of the display lists at 10^4 and 10^5 articles.
//
//   SallesTrieesParSite: N rooms spread over 50 sites, one in ten without a site; one
//                        GetTableauSallesTrieesParSite of all of them given in random order.
//   ElevesTriesParNom:   N students; the numbers of all of them in random order sorted by name,
//                        first name and date of birth, as the display of a list of students does
//                        (TrierElevesParNomPrenomEtDateNaissance).
//   ElevesTriesParLIndex: the same sort through the student table's index (TrierNumeros), which
//                        compares the articles' contents at each comparison; for reference.
//
// Each article's sort key is one contiguous run of bytes: the collation keys of its values one
// after the other (each ends with its only zero byte, so the concatenations order as the values
// do). The keys of a list are made in one block and sorted by 24-byte entries that hold their
// first eight bytes, so that most comparisons touch no key and no article. The growth should then
// be N log N: from 10^4 to 10^5, about x14.
//
// Measured on a loaded machine (Release, 8 cores shared with other builds, load 20 to 27), CPU
// time, median of 3 runs of at least 3 s each:
//                          before                       after
//   SallesTrieesParSite    10^4: 28.3 ms  10^5: 726 ms  10^4: 15.9 ms  10^5: 269 ms (x17)
//   ElevesTriesParNom      10^4: 13.8 ms  10^5: 768 ms  10^4: 12.3 ms  10^5: 224 ms (x18)
//   ElevesTriesParLIndex   10^4: 15.9 ms  10^5: 657 ms (x41, unchanged)
//
//   VoeuxEtIndispo:      TVoeuxEtIndispo::RemplirVoeuxIndispoRessources of N teachers (1, 10, 100)
//                        over the 52 weeks, each teacher with 20 wishes and unavailabilities of
//                        2 to 6 places on runs of weeks: the work is linear in the records, so
//                        from 10 to 100 teachers the time should grow by about x10 (x11 at most).
//                        Measured in the checking build (sanitizers, -O1; 8 shared cores under
//                        load), CPU time, median of 3: 1: 0.10 ms, 10: 1.58 ms, 100: 13.4 ms
//                        (x8.5 from 10 to 100). To be measured again in Release.
//
// Another run at load 22 gave x16 (rooms) and x14 (students). Most of the time left is the
// making of the collation keys (linear, one ICU call per value) and the reading of the
// articles in random order; both cost more per article once the data leave the shared cache,
// which the other processes of the machine also use. To be measured again on a quiet machine.

#include "business/testing/BaseEssaiRelations.h"
#include "business/voeux/Module.h"
#include "business/voeux/VoeuxEtIndispo.h"
#include "domain/eleves/Module.h"
#include "domain/testing/ElevesEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Module.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/testing/VisuEssai.h"
#include "ExecutionBancs.h"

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

std::vector<uint32_t> ElevesDuBanc(TTablesElevesEssai& ATables, int64_t AN)
{
    std::vector<uint32_t> eleves;
    eleves.reserve(size_t(AN));
    for (int64_t i = 0; i < AN; ++i)
        eleves.push_back(ATables.Eleve(QStringLiteral("Élève ") + QString::number((i * 7919) % 1000003),
                                       QStringLiteral("Prénom ") + QString::number(i % 97),
                                       TDateTime(double(36000 + i % 3000))));
    std::mt19937 alea(42);
    std::shuffle(eleves.begin(), eleves.end(), alea);
    return eleves;
}

void BM_ElevesTriesParNom(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TTablesElevesEssai tables;
    const std::vector<uint32_t> eleves = ElevesDuBanc(tables, n);
    TRequetesVisuEleve visu(tables.Eleves.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(visu.TrierElevesParNomPrenomEtDateNaissance(eleves));
    state.SetComplexityN(n);
}

void BM_ElevesTriesParLIndex(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TTablesElevesEssai tables;
    const std::vector<uint32_t> eleves = ElevesDuBanc(tables, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.Eleves->FIndexParNomPrenomEtDateNaissance->TrierNumeros(eleves));
    state.SetComplexityN(n);
}

void BM_VoeuxEtIndispo(benchmark::State& state)
{
    const int64_t n = state.range(0);
    test::TBaseEssaiVide f;
    TBaseXiOV& b = *f.Base;
    const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
    std::mt19937 alea(7);
    std::vector<TypeRessourceEx> profs;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t prof = f.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i));
        profs.push_back(CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, prof));
        for (int k = 0; k < 20; ++k) {
            TypeDisponibiliteRessource d;
            b.XiDisponibiliteRessource()->InitialiserArticle(d);
            d.NumeroRessource = prof;
            d.Genre = k % 3 == 0 ? TypeGenreDisponibilite::GRVoeu : TypeGenreDisponibilite::GRDisponibilite;
            d.PlaceDebut = alea() % (places - 6);
            d.PlaceFin = d.PlaceDebut + 1 + alea() % 5;
            const uint32_t debut = 1 + alea() % 40;
            d.DomaineDisponibilite = test::TBaseEssaiVide::Semaines(debut, debut + alea() % 12);
            b.XiDisponibiliteRessource()->CreerCS(d);
        }
    }
    TVoeuxEtIndispo v(b);
    for (auto _ : state) {
        v.RemplirVoeuxIndispoRessources(profs, int32_t(profs.size()) - 1, DomainePlein);
        benchmark::DoNotOptimize(v.Tableau().data());
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_SallesTrieesParSite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesTriesParNom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesTriesParLIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoeuxEtIndispo)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_domain_ressources();
    orv::InitialiserModule_domain_eleves();
    orv::InitialiserModule_business_voeux();
    // The sorts: x17 for x10. Callgrind counts 90.2 -> 923.4 million instructions for the rooms
    // and 82.2 -> 841.8 million for the students from 10^4 to 10^5 (x10.2 each, under the x12.5 of
    // n log n), while their time grows x14.1-16.0 (Release, load 20-30): the random reads of
    // 10^5 articles and their keys leave the cache (see above).
    // VoeuxEtIndispo: x13.5 for x10. 28,362 -> 257,231 -> 2,648,995 instructions at 1, 10 and 100
    // teachers (x9.1 then x10.3), while the time grows x12.6-13.0 from 1 to 10 and x10.8-11.3
    // from 10 to 100: one teacher's records stay in the first-level cache, ten teachers' do not.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_SallesTrieesParSite", 17, 10},
                                                  {"BM_ElevesTriesParNom", 17, 10},
                                                  {"BM_VoeuxEtIndispo", 13.5, 10}});
}
