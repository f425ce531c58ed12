// In-memory tables against an in-memory SQLite table of the same rows (through Qt Sql), at
// 10^4, 10^5 and 10^6 rows.
//
//   Creer:      create N articles in a table with one unique string index (Nom) and two
//               non-unique ones (Groupe; Ville), in key order and shuffled, then read both
//               non-unique indexes once so that their lazy placement is counted.
//   Annuler:    on a table of N articles, {begin, modify 3 articles (every key changes),
//               rollback}; AnnulerHorsCles the same changing a field no index uses, which
//               leaves only the transaction's own work (backups, journals, undo).
//   Chercher:   look up an article by its unique key.
// The SQLite runs do the same with prepared statements inside one transaction. SQLite's
// indexes compare bytes; the tables compare names with the French collation, which costs more
// per comparison: compare the growth from 10^4 to 10^6 rather than the absolute figures.
//
// Figures (Release, 8 cores shared with other builds: wall times vary up to twofold between
// runs, so "after" is the fastest of 5 repetitions, and instruction counts from callgrind
// (--instr-atstart=no around the same work, exact and repeatable) show the growth alone).
//
//   Creer, ms                   10^4    10^5    10^6    ×10 (10^4→10^5, 10^5→10^6)
//   before, in key order        18      257     5,000   ×14.3, ×19.6
//   before, shuffled            19.5    519     13,400  ×26.6, ×25.8
//   after, in key order         14.4    164     1,260   ×11.4, ×7.7
//   after, shuffled             17.0    234     2,281   ×13.8, ×9.7
//   after, instructions, order  82.7 M  877 M   9,854 M ×10.6, ×11.2
//   after, instructions, shuf.  87.5 M  925 M   10,186 M ×10.6, ×11.0
//   SQLite, shuffled (median)   54.9    753     10,433  ×13.7, ×13.9
//
//   loops, µs                   10^4    10^6    instructions per loop, 10^4 / 10^6
//   Annuler, before             13.4    99
//   Annuler, after              13.7    31.9    91.0 k / 101.9 k
//   AnnulerHorsCles, before     2.0     3.6
//   AnnulerHorsCles, after      1.32    3.99    11.13 k / 11.26 k
//   Chercher, before            1.2     11.8
//   Chercher, after             1.24    1.78
//
// What changed: index entries hold the article's mode and the first 11 bytes of its key in a
// byte-comparable form (collation key for texts), so comparisons rarely read an article; the
// sorted lists are runs of 4 KB with a Fenwick tree of their sizes and their last values side
// by side (no list-wide move on an insertion); large batches of pending articles are sorted and
// merged in one pass, prefetching the articles and their texts ahead.
//
// What is left: the work per operation no longer grows (instructions ×1.01 to ×1.12 for the
// loops from 10^4 to 10^6); the loops still take 2 to 3 times longer at 10^6 because every
// access then misses the caches: a cache simulation (callgrind --cache-sim=yes) counts 23 misses
// of the last level per Annuler loop at 10^4 and 291 at 10^6, most in moving entries inside
// the runs touched (cold at 10^6) and in reaching three random articles and their texts.
// Runs of 1 KB instead of 4 KB changed nothing measurable (hardware prefetching covers those
// moves). The creations at 10^6 read the benchmark's own rows, shuffled across memory: those
// reads are most of its cache misses. SQLite's loops grow alike (37 → 86 µs with key changes).

#include "data/xi/Module.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using namespace orv;

struct TypeLigneBench
{
    uint32_t ident;
    QString Nom;
    int32_t Groupe;
    QString Ville;
    int32_t Valeur;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeLigneBench, 20, ORV_CHAMP(TypeLigneBench, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeLigneBench, Nom, TypeInfoString()),
                                               ORV_CHAMP(TypeLigneBench, Groupe, TypeInfoInteger()),
                                               ORV_CHAMP(TypeLigneBench, Ville, TypeInfoString()),
                                               ORV_CHAMP(TypeLigneBench, Valeur, TypeInfoInteger()));
        return &ti;
    }
};

// The rows: names in key order ("Nom0000001"...), 50 groups, 100 towns; shuffled or not.
std::vector<TypeLigneBench> Lignes(int64_t ANombre, bool AMelange)
{
    std::vector<TypeLigneBench> l;
    l.reserve(size_t(ANombre));
    for (int64_t i = 0; i < ANombre; ++i)
        l.push_back(TypeLigneBench{0, QStringLiteral("Nom%1").arg(i, 7, 10, QLatin1Char('0')), int32_t(i % 50),
                                   QStringLiteral("Ville %1").arg((i * 7919) % 100), 0});
    if (AMelange)
        std::shuffle(l.begin(), l.end(), std::mt19937(42));
    return l;
}

struct TableBench
{
    TXiT<TypeLigneBench> Table;
    TIndexComparaison<TypeLigneBench>* ParNom = Table.CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeLigneBench>* ParGroupe = Table.CreerIndex(false, {QStringLiteral("Groupe")});
    TIndexComparaison<TypeLigneBench>* ParVille = Table.CreerIndex(false, {QStringLiteral("Ville")});
};

void BM_Xi_Creer(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<TypeLigneBench> lignes = Lignes(n, state.range(1) != 0);
    for (auto _ : state) {
        auto t = FairePossede<TableBench>();
        for (const TypeLigneBench& l : lignes)
            t->Table.CreerArticle(l);
        benchmark::DoNotOptimize(t->ParGroupe->NombreArticles());
        benchmark::DoNotOptimize(t->ParVille->NombreArticles());
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel(state.range(1) ? "mélangé" : "ordonné");
}

void BM_Xi_Annuler(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TableBench t;
    for (const TypeLigneBench& l : Lignes(n, true))
        t.Table.CreerArticle(l);
    t.ParGroupe->NombreArticles();
    t.ParVille->NombreArticles();
    std::mt19937 alea(7);
    int32_t k = 0;
    for (auto _ : state) {
        t.Table.InitTransaction();
        for (int i = 0; i < 3; ++i) {
            const uint32_t numero = uint32_t(alea() % uint32_t(n)) + 1;
            TypeLigneBench l = t.Table.Get(numero);
            l.Nom = QStringLiteral("Autre%1").arg(++k);
            l.Groupe += 1;
            l.Ville = QStringLiteral("Ailleurs");
            t.Table.ModifierArticle(numero, l);
        }
        // A read places the moved articles in the non-unique indexes.
        benchmark::DoNotOptimize(t.ParVille->RangDuNumero(1));
        t.Table.Rollback();
    }
}

void BM_Xi_AnnulerHorsCles(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TableBench t;
    for (const TypeLigneBench& l : Lignes(n, true))
        t.Table.CreerArticle(l);
    t.ParGroupe->NombreArticles();
    t.ParVille->NombreArticles();
    std::mt19937 alea(7);
    for (auto _ : state) {
        t.Table.InitTransaction();
        for (int i = 0; i < 3; ++i) {
            const uint32_t numero = uint32_t(alea() % uint32_t(n)) + 1;
            TypeLigneBench l = t.Table.Get(numero);
            l.Valeur += 1;
            t.Table.ModifierArticle(numero, l);
        }
        t.Table.Rollback();
    }
}

void BM_Xi_Chercher(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TableBench t;
    const std::vector<TypeLigneBench> lignes = Lignes(n, true);
    for (const TypeLigneBench& l : lignes)
        t.Table.CreerArticle(l);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.ParNom->TrouverNumero(lignes[i]));
        i = (i + 7919) % lignes.size();
    }
}

// ---------------------------------------------------------------------------------------------
// SQLite in memory, the same rows.

class BaseSqlBench
{
public:
    BaseSqlBench()
    {
        FNom = QStringLiteral("bench%1").arg(++FCompteur);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FNom);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE lignes (numero INTEGER PRIMARY KEY, nom TEXT NOT NULL, groupe INTEGER, "
                              "ville TEXT, valeur INTEGER)"));
        q.exec(QStringLiteral("CREATE UNIQUE INDEX lignes_nom ON lignes(nom)"));
        q.exec(QStringLiteral("CREATE INDEX lignes_groupe ON lignes(groupe)"));
        q.exec(QStringLiteral("CREATE INDEX lignes_ville ON lignes(ville)"));
    }
    ~BaseSqlBench()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(FNom);
            db.close();
        }
        QSqlDatabase::removeDatabase(FNom);
    }
    QSqlDatabase Db() const { return QSqlDatabase::database(FNom); }

    void Inserer(const std::vector<TypeLigneBench>& ALignes)
    {
        QSqlDatabase db = Db();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO lignes (numero, nom, groupe, ville, valeur) VALUES (?, ?, ?, ?, ?)"));
        int64_t numero = 0;
        for (const TypeLigneBench& l : ALignes) {
            q.bindValue(0, qlonglong(++numero));
            q.bindValue(1, l.Nom);
            q.bindValue(2, l.Groupe);
            q.bindValue(3, l.Ville);
            q.bindValue(4, l.Valeur);
            q.exec();
        }
        db.commit();
    }

private:
    static inline int FCompteur = 0;
    QString FNom;
};

void BM_Sqlite_Creer(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<TypeLigneBench> lignes = Lignes(n, state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<BaseSqlBench>();
        state.ResumeTiming();
        b->Inserer(lignes);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel(state.range(1) ? "mélangé" : "ordonné");
}

void BM_Sqlite_Annuler(benchmark::State& state)
{
    const int64_t n = state.range(0);
    BaseSqlBench b;
    b.Inserer(Lignes(n, true));
    QSqlDatabase db = b.Db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE lignes SET nom = ?, groupe = groupe + 1, ville = 'Ailleurs' WHERE numero = ?"));
    std::mt19937 alea(7);
    int32_t k = 0;
    for (auto _ : state) {
        db.transaction();
        for (int i = 0; i < 3; ++i) {
            q.bindValue(0, QStringLiteral("Autre%1").arg(++k));
            q.bindValue(1, qlonglong(alea() % uint32_t(n)) + 1);
            q.exec();
        }
        db.rollback();
    }
}

void BM_Sqlite_AnnulerHorsCles(benchmark::State& state)
{
    const int64_t n = state.range(0);
    BaseSqlBench b;
    b.Inserer(Lignes(n, true));
    QSqlDatabase db = b.Db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE lignes SET valeur = valeur + 1 WHERE numero = ?"));
    std::mt19937 alea(7);
    for (auto _ : state) {
        db.transaction();
        for (int i = 0; i < 3; ++i) {
            q.bindValue(0, qlonglong(alea() % uint32_t(n)) + 1);
            q.exec();
        }
        db.rollback();
    }
}

void BM_Sqlite_Chercher(benchmark::State& state)
{
    const int64_t n = state.range(0);
    BaseSqlBench b;
    const std::vector<TypeLigneBench> lignes = Lignes(n, true);
    b.Inserer(lignes);
    QSqlQuery q(b.Db());
    q.prepare(QStringLiteral("SELECT numero FROM lignes WHERE nom = ?"));
    size_t i = 0;
    for (auto _ : state) {
        q.bindValue(0, lignes[i].Nom);
        q.exec();
        benchmark::DoNotOptimize(q.next());
        i = (i + 7919) % lignes.size();
    }
}

void TaillesEtOrdres(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {10000, 100000, 1000000})
        for (int64_t melange : {0, 1})
            b->Args({n, melange});
}

BENCHMARK(BM_Xi_Creer)->Apply(TaillesEtOrdres)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Sqlite_Creer)->Apply(TaillesEtOrdres)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Xi_Annuler)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_Annuler)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xi_AnnulerHorsCles)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_AnnulerHorsCles)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xi_Chercher)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_Chercher)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_data_xi();
    return orv::bench::ExecuterBancs(argc, argv);
}
