// Base files: writing a whole base, reading it back, replaying journalled commands and one
// journalled commit, for bases of 30,000, 100,000 and 300,000 subjects, beside SQLite storing the
// same rows in a file (inserting them all in one transaction, reading them all, one committed
// update). Opening a base whose journal holds 100,000 commands, in one commit or in a hundred,
// reports the share of the opening that checks the journal (each commit's frame read whole and
// its CRC-32 computed before any record is replayed): "part_verification", at most 0.10.
//
//   build-bench/bench/orv_bench_basefichier --benchmark_counters_tabular=true
//
// Expected shapes: writing and reading grow linearly with the base (x10 articles, about x10
// time); a commit costs one append and one flush whatever the size of the base.

#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/Module.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

QTemporaryDir& DossierBench()
{
    static QTemporaryDir dossier;
    return dossier;
}

QString CheminBench(const QString& ANom)
{
    return DossierBench().filePath(ANom);
}

QString LibelleBench(int64_t AIndice)
{
    return QStringLiteral("Matière %1").arg(AIndice, 7, 10, QLatin1Char('0'));
}

// A base of N subjects written to its file, loaded, journal on.
Possede<TBaseFichierEssai> BaseBench(int64_t ANombre, const QString& ANom)
{
    auto b = FairePossede<TBaseFichierEssai>();
    b->Initialiser();
    for (int64_t i = 0; i < ANombre; ++i)
        b->CreerMatiere(LibelleBench(i), int32_t(i % 200));
    (void)b->CreerDansFichier(CheminBench(ANom));
    return b;
}

void BM_Base_Ecrire(benchmark::State& state)
{
    const int64_t n = state.range(0);
    auto b = BaseBench(n, QStringLiteral("ecrire.orv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(b->Net->EcrireBase(nullptr));
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["octets"] = double(QFile(CheminBench(QStringLiteral("ecrire.orv"))).size());
}

void BM_Base_Lire(benchmark::State& state)
{
    const int64_t n = state.range(0);
    BaseBench(n, QStringLiteral("lire.orv"));
    for (auto _ : state) {
        auto b = FairePossede<TBaseFichierEssai>();
        benchmark::DoNotOptimize(b->Ouvrir(CheminBench(QStringLiteral("lire.orv")), TypeModeOuvertureFichier::GOF_LectureSeule));
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A base of 30,000 subjects followed by state.range(0) journalled modifications, read whole:
// the time beyond BM_Base_Lire/30000 is the replay.
void BM_Base_RejouerCommandes(benchmark::State& state)
{
    const int64_t commandes = state.range(0);
    {
        auto b = BaseBench(30000, QStringLiteral("rejouer.orv"));
        IPtr<ITransactionBase> t = b->Net->CreerTransaction(false);
        for (int64_t i = 0; i < commandes; ++i) {
            const uint32_t numero = uint32_t(1 + (i * 7919) % 30000);
            TypeMatiereEssai m{};
            b->BaseXi->Matieres->TryGet(numero, m);
            m.Volume += 1;
            b->BaseXi->Matieres->ModifierCS(numero, m);
        }
        t->Commit();
    }
    for (auto _ : state) {
        auto b = FairePossede<TBaseFichierEssai>();
        benchmark::DoNotOptimize(b->Ouvrir(CheminBench(QStringLiteral("rejouer.orv")), TypeModeOuvertureFichier::GOF_LectureSeule));
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * commandes);
}

// The check of a journal as the reading makes it, without the replay: every "CMDS" frame from the
// first one, its body read into memory and its CRC-32 computed against the stored one. Answers the
// number of frames found whole.
int64_t VerifierJournalBench(const QByteArray& AFichier)
{
    static const QByteArray KTag("\x04\x00\x00\x00" "CMDS", 8);
    qsizetype position = AFichier.indexOf(KTag);
    int64_t entiers = 0;
    while (position >= 0 && position + 16 <= AFichier.size()
           && std::memcmp(AFichier.constData() + position, KTag.constData(), 8) == 0) {
        int32_t taille = 0;
        uint32_t attendu = 0;
        std::memcpy(&taille, AFichier.constData() + position + 8, 4);
        std::memcpy(&attendu, AFichier.constData() + position + 12, 4);
        if (taille < 4 || position + 12 + taille > AFichier.size())
            break;
        const QByteArray corps = AFichier.mid(position + 16, taille - 4);
        const uLong crc = ::crc32_z(::crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(corps.constData()),
                                    size_t(corps.size()));
        if (uint32_t(crc) == attendu)
            ++entiers;
        position += 12 + taille;
    }
    return entiers;
}

// A base of 30,000 subjects whose journal holds state.range(0) commits of state.range(1)
// modifications each, opened whole; "part_verification" is the time of the journal's check over
// the time of the opening.
void BM_Base_OuvrirJournal(benchmark::State& state)
{
    const int64_t commits = state.range(0);
    const int64_t parCommit = state.range(1);
    const QString nom = QStringLiteral("journal.orv");
    {
        auto b = BaseBench(30000, nom);
        int64_t i = 0;
        for (int64_t c = 0; c < commits; ++c) {
            IPtr<ITransactionBase> t = b->Net->CreerTransaction(false);
            for (int64_t k = 0; k < parCommit; ++k, ++i) {
                const uint32_t numero = uint32_t(1 + (i * 7919) % 30000);
                TypeMatiereEssai m{};
                b->BaseXi->Matieres->TryGet(numero, m);
                m.Volume += 1;
                b->BaseXi->Matieres->ModifierCS(numero, m);
            }
            t->Commit();
        }
    }
    QFile fichier(CheminBench(nom));
    fichier.open(QIODevice::ReadOnly);
    const QByteArray octets = fichier.readAll();
    using THorlogeBench = std::chrono::steady_clock;
    double ouverture = 0;
    double verification = 0;
    for (auto _ : state) {
        const auto debut = THorlogeBench::now();
        auto b = FairePossede<TBaseFichierEssai>();
        benchmark::DoNotOptimize(b->Ouvrir(CheminBench(nom), TypeModeOuvertureFichier::GOF_LectureSeule));
        ouverture += std::chrono::duration<double>(THorlogeBench::now() - debut).count();
        state.PauseTiming();
        b.reset();
        const auto debutVerification = THorlogeBench::now();
        benchmark::DoNotOptimize(VerifierJournalBench(octets));
        verification += std::chrono::duration<double>(THorlogeBench::now() - debutVerification).count();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * commits * parCommit);
    state.counters["commits_verifies"] = double(VerifierJournalBench(octets));
    state.counters["part_verification"] = ouverture > 0 ? verification / ouverture : 0;
    state.counters["octets"] = double(octets.size());
}

// One modification committed: one "CMD" record appended and flushed.
void BM_Base_Commit(benchmark::State& state)
{
    const int64_t n = state.range(0);
    auto b = BaseBench(n, QStringLiteral("commit.orv"));
    int64_t i = 0;
    for (auto _ : state) {
        const uint32_t numero = uint32_t(1 + (i++ * 7919) % n);
        TypeMatiereEssai m{};
        b->BaseXi->Matieres->TryGet(numero, m);
        m.Volume += 1;
        IPtr<ITransactionBase> t = b->Net->CreerTransaction(false);
        b->BaseXi->Matieres->ModifierCS(numero, m);
        t->Commit();
    }
    state.SetItemsProcessed(state.iterations());
}

// ---------------------------------------------------------------------------------------------
// SQLite in a file, the same rows, with its default durability (rollback journal, full sync).

class BaseSqlFichierBench
{
public:
    explicit BaseSqlFichierBench(const QString& AFichier, bool ACreer)
    {
        FNom = QStringLiteral("basefichier%1").arg(++FCompteur);
        if (ACreer)
            QFile::remove(AFichier);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FNom);
        db.setDatabaseName(AFichier);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        if (ACreer) {
            q.exec(QStringLiteral("CREATE TABLE matiere (ident INTEGER PRIMARY KEY, libelle TEXT NOT NULL, volume INTEGER)"));
            q.exec(QStringLiteral("CREATE UNIQUE INDEX matiere_libelle ON matiere(libelle)"));
        }
    }
    ~BaseSqlFichierBench()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(FNom);
            db.close();
        }
        QSqlDatabase::removeDatabase(FNom);
    }
    QSqlDatabase Db() const { return QSqlDatabase::database(FNom); }

    void Inserer(int64_t ANombre)
    {
        QSqlDatabase db = Db();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO matiere (ident, libelle, volume) VALUES (?, ?, ?)"));
        for (int64_t i = 0; i < ANombre; ++i) {
            q.bindValue(0, qlonglong(i + 1));
            q.bindValue(1, LibelleBench(i));
            q.bindValue(2, int(i % 200));
            q.exec();
        }
        db.commit();
    }

private:
    static inline int FCompteur = 0;
    QString FNom;
};

void BM_Sqlite_Ecrire(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const QString fichier = CheminBench(QStringLiteral("ecrire.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<BaseSqlFichierBench>(fichier, true);
        state.ResumeTiming();
        b->Inserer(n);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["octets"] = double(QFile(fichier).size());
}

void BM_Sqlite_Lire(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const QString fichier = CheminBench(QStringLiteral("lire.sqlite"));
    BaseSqlFichierBench(fichier, true).Inserer(n);
    for (auto _ : state) {
        BaseSqlFichierBench b(fichier, false);
        QSqlQuery q(b.Db());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT ident, libelle, volume FROM matiere"));
        std::vector<TypeMatiereEssai> lignes;
        lignes.reserve(size_t(n));
        while (q.next())
            lignes.push_back(TypeMatiereEssai{q.value(0).toUInt(), q.value(1).toString(), q.value(2).toInt()});
        benchmark::DoNotOptimize(lignes.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Sqlite_Commit(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const QString fichier = CheminBench(QStringLiteral("commit.sqlite"));
    BaseSqlFichierBench b(fichier, true);
    b.Inserer(n);
    QSqlDatabase db = b.Db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE matiere SET volume = volume + 1 WHERE ident = ?"));
    int64_t i = 0;
    for (auto _ : state) {
        db.transaction();
        q.bindValue(0, qlonglong(1 + (i++ * 7919) % n));
        q.exec();
        db.commit();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_Base_Ecrire)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_Ecrire)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_Lire)->Arg(30000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_Lire)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_RejouerCommandes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_OuvrirJournal)->Args({1, 100000})->Args({100, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base_Commit)->Arg(30000)->Arg(300000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sqlite_Commit)->Arg(30000)->Arg(300000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_data_monofichier();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Base_Ecrire", 11, 10},
                                                  {"BM_Base_Lire", 11, 10},
                                                  {"BM_Base_Commit", 1.5, 10}});
}
