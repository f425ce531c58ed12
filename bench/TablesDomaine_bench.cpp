// The resources and courses tables at 10^4 and 10^5 articles, each table with every index and
// reference it declares, its idents numbered as a base does.
//
//   Ressources_Creer: create N resources (the six kinds in turn, distinct names, codes, first
//                     names and e-mails, one in ten with a connection identifier) through the
//                     checked operation, then read every index once so that lazy placement is
//                     counted. The time per article should grow at most logarithmically.
//   Cours_Creer:      the same for N courses (varied states, kinships, places, sort values).
//   RelationsDeRessource: on N course relations (ten per resource, N / 10 resources and
//                     courses), one ListeRelationsDeRessource of a resource drawn at random: its
//                     result has the same size at every N, so the cost per call should grow at
//                     most logarithmically.
//   IdentifiantConnexionUniqueDEleve: among N students (10^3 to 10^5), every one with a
//                     login, "dupont" and "dupont2" taken; one StrIdentifiantConnexionUniqueDEleve
//                     of "du pont" (three searches of the login index, answer "dupont3"). The cost
//                     per call should grow at most logarithmically: the index is searched, never
//                     scanned.

#include "domain/cours/Module.h"
#include "domain/cours/RelationCours.h"
#include "domain/testing/CoursEssai.h"
#include "domain/eleves/Module.h"
#include "domain/testing/ElevesEssai.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <random>
#include <vector>

namespace {

using namespace orv;
using namespace orv::test;

constexpr TypeGenreRessource KGenresBench[] = {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                               TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                               TypeGenreRessource::Option,     TypeGenreRessource::Salle};

TypeRessource RessourceBench(TXiRessource& ATable, int64_t ARang)
{
    TypeRessource r;
    ATable.InitialiserRessource(r, KGenresBench[ARang % 6]);
    const QString n = QString::number((ARang * 7919) % 1000003);
    r.Nom = QStringLiteral("Nom") + n;
    r.Prenom = QStringLiteral("Prénom") + QString::number(ARang % 97);
    r.Code = QStringLiteral("C") + n;
    r.Email = n + QStringLiteral("@exemple.fr");
    if (ARang % 10 == 0)
        r.IdentifiantConnexion = QStringLiteral("login") + n;
    return r;
}

void LireTousLesIndex(TXiCourant& ATable)
{
    for (int32_t i = 0; i < ATable.NombreHooks(); ++i)
        if (auto* index = dynamic_cast<TIndexXi*>(ATable.Hook(i)))
            benchmark::DoNotOptimize(index->NumeroDuRang(1));
}

void BM_Ressources_Creer(benchmark::State& state)
{
    const int64_t n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = FairePossede<TTablesRessourcesEssai>();
        std::vector<TypeRessource> ressources;
        ressources.reserve(size_t(n));
        for (int64_t i = 0; i < n; ++i)
            ressources.push_back(RessourceBench(*tables->Ressources, i));
        state.ResumeTiming();
        for (TypeRessource& r : ressources)
            tables->Ressources->CreerCS(r);
        LireTousLesIndex(*tables->Ressources);
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.counters["ns/article"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Cours_Creer(benchmark::State& state)
{
    const int64_t n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = FairePossede<TTablesCoursEssai>();
        std::vector<TypeCours> cours;
        cours.reserve(size_t(n));
        for (int64_t i = 0; i < n; ++i) {
            TypeCours c;
            tables->Cours->InitialiserArticle(c);
            c.Etat = TypeEtatCours(i % 5);
            c.ParenteCours = TypeParenteCours(i % 3 == 0 ? 2 : i % 3);
            c.Place = uint32_t((i * 31) % 144);
            c.DansDomaine = i % 2 == 0;
            c.ValeurTri1 = int32_t((i * 7919) % 10007);
            c.ValeurTri2 = int32_t(i % 13);
            c.ValeurTri1BlocPere = int32_t(i % 101);
            c.DomaineCours.AjouterIntervalle(uint32_t(1 + i % 40), uint32_t(1 + i % 40 + 12));
            cours.push_back(c);
        }
        state.ResumeTiming();
        for (TypeCours& c : cours)
            tables->Cours->CreerCS(c);
        LireTousLesIndex(*tables->Cours);
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.counters["ns/article"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A base of N relations, ten per resource, built once per size.
struct TBaseRelationsBench
{
    explicit TBaseRelationsBench(int64_t ANombreRelations)
    {
        T.Preparer({&Relations});
        const int64_t nombre = ANombreRelations / 10;
        std::vector<uint32_t> ressources;
        std::vector<uint32_t> cours;
        for (int64_t i = 0; i < nombre; ++i) {
            TypeRessource r = RessourceBench(*T.R.Ressources, i);
            ressources.push_back(T.R.Ressources->CreerCS(r));
            cours.push_back(T.UnCours());
        }
        std::mt19937 alea(42);
        for (int64_t i = 0; i < ANombreRelations; ++i) {
            TypeRelationCours rel;
            Relations.InitialiserArticle(rel);
            rel.NumeroRessource = ressources[size_t(i % nombre)];
            rel.NumeroCours = cours[alea() % cours.size()];
            rel.Genre = T.R.Ressources->GenreRessourceNumero(rel.NumeroRessource);
            rel.DomaineRelation.AjouterIntervalle(uint32_t(1 + i % 50), uint32_t(2 + i % 50));
            Relations.CreerCS(rel);
        }
        Ressources = ressources;
    }

    TTablesCoursEssai T;
    TXiRelationCours Relations{T.Cours.get(), T.R.Ressources.get()};
    std::vector<uint32_t> Ressources;
};

void BM_RelationsDeRessource(benchmark::State& state)
{
    TBaseRelationsBench base(state.range(0));
    std::mt19937 alea(7);
    size_t total = 0;
    for (auto _ : state) {
        const uint32_t ressource = base.Ressources[alea() % base.Ressources.size()];
        const std::vector<uint32_t> r = base.Relations.ListeRelationsDeRessource(ressource);
        total += r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["relations/appel"] = double(total) / double(state.iterations());
}

void BM_IdentifiantConnexionUniqueDEleve(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TTablesElevesEssai tables;
    tables.Eleve(QStringLiteral("Dupont"), QStringLiteral("Jean"), TDateTime(), QStringLiteral("dupont"));
    tables.Eleve(QStringLiteral("Dupont"), QStringLiteral("Marie"), TDateTime(), QStringLiteral("dupont2"));
    for (int64_t i = 2; i < n; ++i) {
        const QString rang = QString::number((i * 7919) % 1000003);
        tables.Eleve(QStringLiteral("Nom") + rang, QStringLiteral("Prénom") + QString::number(i % 97), TDateTime(),
                     QStringLiteral("eleve") + rang);
    }
    QString r;
    for (auto _ : state) {
        r = tables.Eleves->StrIdentifiantConnexionUniqueDEleve(QStringLiteral("du pont"));
        benchmark::DoNotOptimize(r.constData());
    }
    if (r != QStringLiteral("dupont3"))
        state.SkipWithError("unexpected login");
}

BENCHMARK(BM_Ressources_Creer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Cours_Creer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RelationsDeRessource)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdentifiantConnexionUniqueDEleve)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_domain_cours();
    orv::InitialiserModule_domain_eleves();
    return orv::bench::ExecuterBancs(argc, argv);
}
