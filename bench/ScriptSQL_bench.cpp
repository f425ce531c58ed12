// The SQL script of a whole stored base (MySQL, the dialect that escapes most), written to a file
// as the automatic export writes it: generated bases of 1,000 and 10,000 courses, each with five
// relations to its class, two teachers and two rooms, half of them with a call, over 300
// resources of each kind and 50 subjects, and the other tables of a new base. Each size reports
// its time, the bytes of the script and the peak of the heap above its start, sampled at each
// batch written (where the buffer is fullest): the time and the bytes should grow linearly with
// the base (x10 at most, the new base's own tables aside), the peak should stay flat, bounded by
// a batch of 101 lines and not by the base.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_script_sql.

#include "exchange/scriptsql/ExportSQL.h"
#include "exchange/scriptsql/Module.h"

#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/grille/MarquageModifications.h"
#include "CoursGeneresBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using namespace orv;

size_t OctetsAlloues()
{
    return mallinfo2().uordblks;
}

// A new base holding ACours courses with five relations each, and their resources.
Possede<test::TBaseOVNetEssai> BaseGeneree(int64_t ACours)
{
    auto b = FairePossede<test::TBaseOVNetEssai>();
    if (b->Nouvelle())
        std::abort();
    bench::RemplirCoursGeneres(*b, ACours, QStringLiteral("Seconde %1"), QStringLiteral("Lefèvre-%1"),
                               QStringLiteral("Salle d'étude %1"));
    return b;
}

// Each size is generated once.
test::TBaseOVNetEssai& Base(int64_t ACours)
{
    static std::map<int64_t, Possede<test::TBaseOVNetEssai>> bases;
    Possede<test::TBaseOVNetEssai>& b = bases[ACours];
    if (!b)
        b = BaseGeneree(ACours);
    return *b;
}

void BM_ScriptSQL(benchmark::State& AState)
{
    test::TBaseOVNetEssai& base = Base(AState.range(0));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("_OV_SQL.sql"));
    int64_t octets = 0;
    size_t pic = 0;
    for (auto _ : AState) {
        const size_t debut = OctetsAlloues();
        TFichierEntier fichier(chemin, 0600);
        octets = 0;
        TExportSQL e(*base.Net, chemin, TypeFormatSpecifiqueSQL::FSSQL_MySQL, QStringLiteral("ORVANEL banc"));
        const TStatut s = e.Ecrire([&](QByteArrayView AOctets) {
            const size_t alloues = OctetsAlloues();
            pic = std::max(pic, alloues > debut ? alloues - debut : 0);
            octets += AOctets.size();
            return fichier.Ecrire(AOctets);
        });
        if (!s || !fichier.Valider())
            AState.SkipWithError("script non écrit");
    }
    AState.counters["cours"] = double(AState.range(0));
    AState.counters["octets"] = double(octets);
    AState.counters["pic_tas_ko"] = double(pic) / 1024.0;
    AState.counters["octets_par_s"] =
        benchmark::Counter(double(octets), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScriptSQL)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_storage_baseov();
    orv::InitialiserModule_exchange_scriptsql();
    // The courses carry no stamp of this run.
    orv::AutoriserMarquageModifications(false);
    return orv::bench::ExecuterBancs(argc, argv);
}
