// The whole-base verification of the test service (VerifierBase, extraction mode: nothing is
// corrected) on generated bases (test::TBaseEssaiGeneree, seed 1) of about 2,500, 5,000 and
// 10,000 courses; each doubling should cost about x2 (x2.3 at most). The counter "par_cours" is
// the time per course.
//
// BM_ReferencesContreSqlite times the references pass of the base's verifier, then SQLite's
// PRAGMA foreign_key_check over the references of the courses and of the course relations (subject,
// weightings, type; course, resource) loaded into an in-memory database; the counter "rapport"
// is the first time over the second.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_verification.

#include "business/testing/GenerateurBaseEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "operations/verification/ServiceTests.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>

namespace {

using namespace orv;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

// Setup and teardown stay outside the state loop, so the time covers the VerifierBase calls plus
// the making and destruction of each result.
void BM_VerifierBaseExtraction(benchmark::State& state)
{
    // The argument is a target in courses: 2500 asks the generator for 2500 * 7 / 2 = 8750
    // relations. The counters therefore use g.Cours.size(), the number of courses really held.
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    // Declared before the service, which is built with its address, so the list outlives it.
    TListeProxiesServicesInvocables liste;
    IPtr<TServiceTests> service = CreerPartage<TServiceTests>(&liste, nullptr, g.Base);
    service->Autorisation = [] { return TypeGenreAutorisation::GA_Modif; };
    bool trouve = false;
    for (auto _ : state) {
        // A new result for each iteration, so that no pass starts with what the previous one
        // found.
        TResultatVerificationBase resultat;
        service->VerifierBase(TypeGenreVerification::AvecExtraction, TCollaborateursVerificationBase(), resultat);
        trouve = resultat.Trouve;
        benchmark::DoNotOptimize(resultat.CoursRepares.data());
    }
    state.counters["cours"] = double(g.Cours.size());
    state.counters["trouve"] = trouve ? 1 : 0;
    // The invariant rate multiplies the courses by the iterations and divides by the time; kInvert
    // turns this into time per course. With 5000 courses and 10 iterations in 1 s: 1 / 50000 s, or
    // 20 µs.
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // This reference to the service is dropped before the list is emptied.
    service = nullptr;
    liste.Vider();
}

double Secondes(std::chrono::steady_clock::time_point ADebut)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
}

// Each iteration runs both checks, so the time the library reports is their sum; the two
// stopwatches inside the loop separate them for the ratio.
void BM_ReferencesContreSqlite(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TBaseXiOV& b = *g.Base;
    const Possede<TVerificateurBaseOV> verificateur =
        Creer<TVerificateurBaseOV>(g.Base, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
    const IPtr<IOptionsVerification> options = CreerOptionsVerification({TypeOptionVerification::OV_InvocationManuelle});

    const QString nom = QStringLiteral("verification_bench");
    {
        // The block ends the life of the handle and of the loading queries before removeDatabase;
        // the named connection stays open, and with it the in-memory tables.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        for (const char* sql :
             {"PRAGMA foreign_keys = OFF", "CREATE TABLE matiere(id INTEGER PRIMARY KEY)",
              "CREATE TABLE ponderation(id INTEGER PRIMARY KEY)", "CREATE TABLE typologie(id INTEGER PRIMARY KEY)",
              "CREATE TABLE ressource(id INTEGER PRIMARY KEY)",
              "CREATE TABLE cours(id INTEGER PRIMARY KEY, matiere REFERENCES matiere(id), ponderation REFERENCES "
              "ponderation(id), ponderation2 REFERENCES ponderation(id), typologie REFERENCES typologie(id))",
              "CREATE TABLE relation(id INTEGER PRIMARY KEY, cours REFERENCES cours(id), ressource REFERENCES "
              "ressource(id))"})
            q.exec(QString::fromUtf8(sql));
        // One transaction for the whole load; otherwise each INSERT would commit on its own.
        db.transaction();
        const auto remplir = [&](const QString& ATable, const std::vector<uint32_t>& ANumeros) {
            QSqlQuery i(db);
            // A table name cannot be a bound value, so it goes into the text; the statement is
            // then prepared once per table and run again for each number.
            i.prepare(QStringLiteral("INSERT INTO %1(id) VALUES (?)").arg(ATable));
            for (uint32_t n : ANumeros) {
                i.addBindValue(n);
                i.exec();
            }
        };
        remplir(QStringLiteral("matiere"), b.XiMatiere()->NumerosArticles());
        remplir(QStringLiteral("ponderation"), b.XiPonderation()->NumerosArticles());
        remplir(QStringLiteral("typologie"), b.XiTypologieCours()->NumerosArticles());
        remplir(QStringLiteral("ressource"), b.XiRessource()->NumerosArticles());
        QSqlQuery c(db);
        c.prepare(QStringLiteral("INSERT INTO cours VALUES (?, ?, ?, ?, ?)"));
        for (uint32_t n : b.XiCours()->NumerosArticles()) {
            const TypeCours k = b.XiCours()->Get(n);
            // Values are bound by position: this order must follow the columns of the cours table,
            // id first.
            for (uint32_t v : {n, k.NumeroMatiere, k.NumeroPonderation, k.NumeroPonderationT2, k.NumeroTypologie})
                c.addBindValue(v);
            c.exec();
        }
        QSqlQuery r(db);
        r.prepare(QStringLiteral("INSERT INTO relation VALUES (?, ?, ?)"));
        for (uint32_t n : b.XiRelationCours()->NumerosArticles()) {
            const TypeRelationCours k = b.XiRelationCours()->Get(n);
            // Same rule for the relation table: id, cours, ressource.
            for (uint32_t v : {n, k.NumeroCours, k.NumeroRessource})
                r.addBindValue(v);
            r.exec();
        }
        db.commit();
    }

    double orvanel = 0, sqlite = 0;
    for (auto _ : state) {
        auto debut = std::chrono::steady_clock::now();
        TArticlesEnErreur enErreur;
        const IPtr<IErreur> e = verificateur->VerifierReferencements(options.get(), &enErreur);
        benchmark::DoNotOptimize(e.get());
        orvanel += Secondes(debut);

        debut = std::chrono::steady_clock::now();
        // Finds the open connection by name. The query is local to the iteration, so none is alive
        // when the connection is removed.
        QSqlQuery q(QSqlDatabase::database(nom));
        q.exec(QStringLiteral("PRAGMA foreign_key_check"));
        int lignes = 0;
        // SQLite produces rows as they are fetched, so the check is complete only once the last
        // one has been read.
        while (q.next())
            ++lignes;
        benchmark::DoNotOptimize(lignes);
        sqlite += Secondes(debut);
    }
    // Closes the connection, which discards the in-memory database and frees the name for the next
    // size.
    QSqlDatabase::removeDatabase(nom);
    state.counters["cours"] = double(g.Cours.size());
    // A ratio of total times, not a mean of ratios: 0.30 s against 0.10 s gives 3. It is 0 when no
    // SQLite time was measured.
    state.counters["rapport"] = sqlite > 0 ? orvanel / sqlite : 0;
}

BENCHMARK(BM_VerifierBaseExtraction)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencesContreSqlite)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt loads its SQL driver plugins through the application object, so it must exist before the
    // benchmarks run.
    QCoreApplication app(argc, argv);
    // The names must match the functions registered above; 2.3 is the highest growth accepted per
    // doubling.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_VerifierBaseExtraction", 2.3, 2},
                                                  {"BM_ReferencesContreSqlite", 2.3, 2}});
}
