// The serialisation identity check (TIdentiteSerialiserDeserialiser::Executer) of a whole
// generated base of about 10^3 and 10^4 courses (test::TBaseEssaiGeneree, seed 1, three or four
// relations a course), its stored tables those of the current version over the generated base,
// the report written into a temporary folder and not opened. Each article is converted three
// times, written four times and read once, whatever the others: the counter "par_article" (the time per
// stored article) should stay about the same from 10^3 to 10^4 courses, the whole run about x10.
// The generated resources name no civility and no site, which their stored form refuses: each
// is one "Exception" line of the report (110, and about 1,100 at 10^4 courses); the other lines
// are the asterisks and the tables found empty.
//
// Measured (Release, GCC, 15 shared cores under a load of about 14, median of 3 repetitions):
//   1,000 courses   5,279 stored articles   18.9 ms   3.5 us an article
//  10,000 courses  53,027 stored articles    193 ms   3.6 us an article   (x10.2: linear)
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_identite.

#include "business/testing/GenerateurBaseEssai.h"
#include "data/base/NetXi.h"
#include "data/xi/Xi.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "selftest/identite/VerificateurIdentiteSerialiserDeserialiser.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace orv;

// The stored form of the one generated base: a copy that owns none of its tables, made again
// with the base (and let go first, the base being destroyed when another size is asked).
struct TBaseStockee
{
    uint32_t Cours = 0;
    test::TBaseEssaiGeneree* Base = nullptr;
    Possede<test::TNetBaseOVCouranteEssai> Net;
    uint64_t Articles = 0;
};

TBaseStockee& BaseCourante()
{
    static TBaseStockee b;
    return b;
}

TBaseStockee& BaseStockee(uint32_t ACours)
{
    TBaseStockee& b = BaseCourante();
    if (b.Cours == ACours && b.Net)
        return b;
    b.Net.reset();
    b.Base = &test::BaseGenereeUnique(ACours * 7 / 2);
    b.Cours = ACours;
    b.Net = Creer<test::TNetBaseOVCouranteEssai>(0u, b.Base->Base, EtatBase(TypeEtatBase::ebCopieNonProprietaire), nullptr,
                                                 nullptr, nullptr);
    b.Net->SetVersion(b.Net->GetVersionEcriture(), false);
    b.Articles = 0;
    for (int32_t i = 0; i < b.Net->GetNbNetTables(); ++i)
        b.Articles += TXi::GetNombreArticles(b.Net->GetNetTable(i)->TableXi());
    return b;
}

void BM_IdentiteSerialisation(benchmark::State& state)
{
    TBaseStockee& b = BaseStockee(uint32_t(state.range(0)));
    QTemporaryDir dossier;
    TEnvironnementIdentite environnement;
    environnement.FichierRapport = dossier.filePath(QStringLiteral("identite.txt"));
    int64_t lignes = 0;
    for (auto _ : state) {
        TIdentiteSerialiserDeserialiser verificateur;
        lignes = verificateur.Executer(*b.Net, environnement).size();
    }
    TablesVidesMemorisees().reset();
    state.counters["par_article"] =
        benchmark::Counter(double(b.Articles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["articles"] = double(b.Articles);
    state.counters["cours"] = double(b.Base->Cours.size());
    state.counters["lignes"] = double(lignes);
}

BENCHMARK(BM_IdentiteSerialisation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_storage_baseov();
    const int code = orv::bench::ExecuterBancs(argc, argv);
    BaseCourante().Net.reset();
    return code;
}
