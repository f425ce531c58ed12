// The stored timetable base, opened and saved whole: a seeded synthetic base of n courses, each
// placed, with five relations to resources (classes, teachers, rooms), and half the courses
// with a call; n = 20,000 and 40,000 (200,000 relations). The time must grow linearly: reading
// appends to each index and sorts once, writing walks each table once.
//
// Measured (Release, 8 shared cores under a load of about 33, median of 3 repetitions):
//   save  20,000 courses  415 ms,  40,000  509 ms   (x1.2; 4.8 and 9.5 MB written)
//   open  20,000 courses  348 ms,  40,000 1246 ms   (x3.6 in time; the instructions counted by
//         callgrind grow x1.99 from 10,000 to 20,000 courses: the reading is linear, the
//         wall-clock excess is the load of the machine and the memory of the larger base)
//   students 10^3 16 ms, 10^4 189 ms, 10^5 3576 ms (x11.7, x18.9 in time; the instructions
//         counted by callgrind grow x10.4 from 10^4 to 10^5: n log n)
// The resources have no stored table yet: the relations are written, then left out when read
// (their resource is unknown), each with its conversion message; once the resources are stored
// the relations are read as well.
//
// The opening of a small generated base (2,000 courses) with its web-publishing settings: the
// declaration of the default tree (about 400 settings) runs at every opening, inside one outer
// transaction of the base; without it each change would be a transaction of its own. Measured:
// the opening with and without that transaction, with the tree already in the base (the usual
// opening: every setting found, nothing changed) and without it (a base of an earlier version:
// every setting created), and the declaration alone on a base already open. The share of the
// opening the declaration takes is printed at the end.
//
// Measured (Release, 8 shared cores under a load of about 14, median of 5 repetitions, two runs;
// the default tree holds 1,030 settings):
//   tree present: declaration 1.1-1.8 ms, opening 43-49 ms: 2.5-3.6 % of the opening
//   tree absent:  declaration 2.7-3.1 ms (1,030 created), opening 33-36 ms: 7.4-9.4 %
//   without the outer transaction: declaration 1.2-1.7 ms (present), 2.0-2.5 ms (absent); the
//   openings differ by less than their noise (33-55 ms either way). While a base is read its
//   changes make no commands, so the transaction only keeps what a rollback would need; it
//   pays when the declaration runs on a loaded base, where each change would otherwise be
//   journalled on its own.
//
// The students of an old base (layout of 7.0.2 to 7.0.4: raw records, no login) read into a
// table: each receives a login made from its surname, the homonyms numbered 2, 3... in reading
// order. The surnames repeat (ten of them), so that a login search that walked through the
// logins already given would grow with the square of the homonyms; the reading must stay near
// n log n (the in-memory indexes): 10^3, 10^4 and 10^5 students.

#include "platform/rtl/Possede.h"
#include "timetable/grille/MarquageModifications.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BasePersonnesEssai.h"
#include "storage/testing/BasePublicationEssai.h"
#include "CoursGeneresBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace {

using namespace orv;
using namespace orv::test;

QByteArray ElevesAnciens(int64_t ANombre)
{
    static const char* const noms[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert",
                                       "Richard", "Durand", "Dubois", "Moreau", "Laurent"};
    QByteArray octets;
    octets.reserve(int(ANombre * int64_t(sizeof(TypeNetEleveAvant7_0_5))));
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeNetEleveAvant7_0_5 e{};
        e.Ident = uint32_t(i + 1);
        e.Nom = QString::fromLatin1(noms[i % 10]);
        e.Prenom = QStringLiteral("P%1").arg(i);
        e.Indicatif = QStringLiteral("+33");
        octets.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    return octets;
}

void BM_ElevesAnciens_Lire(benchmark::State& state)
{
    const QByteArray octets = ElevesAnciens(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto base = FairePossede<TBasePersonnesEssai>(TypeVersion::FaireVersion(7, 0, 4, 0));
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireArticles(QStringLiteral("ELEVE"), octets, int32_t(state.range(0)));
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        base.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// The publication settings service of a base, declared in its service list: with it, the
// initial articles of the base declare the default tree of settings.
IPtr<test::TServicePublicationEssai> DeclarerServicePublication(test::TBaseOVNetEssai& ABase)
{
    auto service = CreerPartage<test::TServicePublicationEssai>(ABase.BaseXi->XiPublicationSurInternet());
    IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
    p->SetService(IServicePublicationSurInternet::IID);
    p->SetServiceImpl(static_cast<IServicePublicationSurInternet*>(service.get()));
    ABase.Liste.DefinirProxy(IServicePublicationSurInternet::IID, p.get());
    return service;
}

// A new timetable base holding ANombre courses with five relations each, and their resources;
// with its default publication tree when AArbrePublication.
Possede<test::TBaseOVNetEssai> BaseSynthetique(int64_t ANombre, bool AArbrePublication = false)
{
    auto b = FairePossede<test::TBaseOVNetEssai>();
    IPtr<test::TServicePublicationEssai> publication;
    if (AArbrePublication)
        publication = DeclarerServicePublication(*b);
    if (b->Nouvelle())
        std::abort();
    bench::RemplirCoursGeneres(*b, ANombre, QStringLiteral("C%1"), QStringLiteral("P%1"), QStringLiteral("S%1"));
    return b;
}

void BM_BaseStockee_Enregistrer(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    Possede<test::TBaseOVNetEssai> base = BaseSynthetique(state.range(0));
    for (auto _ : state) {
        const QByteArray image = base->Image();
        benchmark::DoNotOptimize(image.constData());
        state.counters["octets"] = double(image.size());
    }
    base.reset();
    ReinitialiserMarquageModifications();
    state.SetComplexityN(state.range(0));
}

void BM_BaseStockee_Ouvrir(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    QByteArray image = BaseSynthetique(state.range(0))->Image();
    for (auto _ : state) {
        state.PauseTiming();
        auto base = FairePossede<test::TBaseOVNetEssai>();
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireImage(image);
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        state.counters["cours"] = double(base->BaseXi->XiCours()->NombreArticles());
        state.counters["relations"] = double(base->BaseXi->XiRelationCours()->NombreArticles());
        base.reset();
        state.ResumeTiming();
    }
    ReinitialiserMarquageModifications();
    state.SetComplexityN(state.range(0));
}

constexpr int64_t CoursBasePublication = 2000;

// The image of the small base, with or without its publication tree (made once per kind).
const QByteArray& ImageBasePublication(bool AAvecArbre)
{
    static std::map<bool, QByteArray> images;
    auto it = images.find(AAvecArbre);
    if (it == images.end())
        it = images.emplace(AAvecArbre, BaseSynthetique(CoursBasePublication, AAvecArbre)->Image()).first;
    return it->second;
}

// Arguments: whether the image holds the tree; whether the base has its transactions (without
// them the declaration runs without the outer transaction).
void BM_Ouverture_Publication(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    const QByteArray& image = ImageBasePublication(state.range(0) != 0);
    const bool avecTransaction = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto base = FairePossede<test::TBaseOVNetEssai>();
        IPtr<test::TServicePublicationEssai> service = DeclarerServicePublication(*base);
        if (!avecTransaction)
            TSetupBaseXi::SetBaseTrans(base->BaseXi.get(), nullptr);
        state.ResumeTiming();
        IPtr<IErreur> e = base->LireImage(image);
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        state.counters["parametres"] = double(base->BaseXi->XiPublicationSurInternet()->NombreArticles());
        state.counters["crees"] = double(service->Creations);
        base.reset();
        state.ResumeTiming();
    }
    ReinitialiserMarquageModifications();
}

// The declaration alone, on the base opened without the publication service (its tree kept as
// read). Arguments: whether the image holds the tree; whether the base has its transactions.
void BM_DeclarationPublication(benchmark::State& state)
{
    AutoriserMarquageModifications(false);
    const QByteArray& image = ImageBasePublication(state.range(0) != 0);
    const bool avecTransaction = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto base = FairePossede<test::TBaseOVNetEssai>();
        // Its warnings are those of any opening of the image (see the opening's benchmark).
        IPtr<IErreur> lecture = base->LireImage(image);
        benchmark::DoNotOptimize(lecture.get());
        IPtr<test::TServicePublicationEssai> service = DeclarerServicePublication(*base);
        if (!avecTransaction)
            TSetupBaseXi::SetBaseTrans(base->BaseXi.get(), nullptr);
        state.ResumeTiming();
        IPtr<IErreur> e = base->BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiPublicationSurInternet>(), false);
        benchmark::DoNotOptimize(e.get());
        state.PauseTiming();
        state.counters["parametres"] = double(base->BaseXi->XiPublicationSurInternet()->NombreArticles());
        base.reset();
        state.ResumeTiming();
    }
    ReinitialiserMarquageModifications();
}

BENCHMARK(BM_Ouverture_Publication)
    ->ArgNames({"arbre", "transaction"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_DeclarationPublication)
    ->ArgNames({"arbre", "transaction"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK(BM_BaseStockee_Enregistrer)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BaseStockee_Ouvrir)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_ElevesAnciens_Lire)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The console report, keeping the times of the publication runs to print the declaration's share
// of the opening at the end.
class TRapportPublication : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& ARuns) override
    {
        // The median of the repetitions when there are some, else the run itself.
        for (const Run& r : ARuns) {
            const std::string nom = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                FTemps[nom] = r.GetAdjustedRealTime();
                FMedianes.insert(nom);
            } else if (r.run_type == Run::RT_Iteration && FMedianes.count(nom) == 0) {
                FTemps[nom] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(ARuns);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* arbre : {"1", "0"}) {
            const auto temps = [&](const char* ABenchmark, const char* ATransaction) {
                const auto it = FTemps.find(std::string(ABenchmark) + "/arbre:" + arbre + "/transaction:" + ATransaction +
                                            "/iterations:10");
                return it == FTemps.end() ? -1.0 : it->second;
            };
            const double declaration = temps("BM_DeclarationPublication", "1");
            const double ouverture = temps("BM_Ouverture_Publication", "1");
            if (declaration < 0 || ouverture <= 0)
                continue;
            char ligne[256];
            std::snprintf(ligne, sizeof ligne,
                          "Publication (arbre %s) : declaration %.2f ms (sans transaction %.2f ms), ouverture %.2f ms "
                          "(sans transaction %.2f ms), part de la declaration %.1f %%",
                          *arbre == '1' ? "present" : "absent", declaration, temps("BM_DeclarationPublication", "0"),
                          ouverture, temps("BM_Ouverture_Publication", "0"), 100.0 * declaration / ouverture);
            GetOutputStream() << ligne << std::endl;
        }
    }

private:
    std::map<std::string, double> FTemps;
    std::set<std::string> FMedianes;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_storage_baseov();
    TRapportPublication rapport;
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_BaseStockee_Enregistrer", 2.5, 2},
                                                  {"BM_BaseStockee_Ouvrir", 4, 2},
                                                  {"BM_ElevesAnciens_Lire", 14, 10}}, &rapport);
}
