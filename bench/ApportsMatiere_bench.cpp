// The subject contributions' rows on a hand-made base (test::TApportsMatiereEssai): 5 cursus of
// 40 subjects each (hours of 2 course types, every seventh subject under one of 3 choice labels),
// n promotions each following the 5 cursus, one per period of their common calendar, and taking
// the first course type's hours of one subject in two:
//   InitialiserApports/n:  Initialiser for the n selected promotions (1, 10, 100);
//   CocheEnteteType/n:     the rows rebuilt after one header check over the whole table (the
//                          ticks of the type flipped for every link in the base, untimed, then
//                          the table rebuilt and the header's state read again).
// A promotion that follows a cursus already shown only joins its rows through hashes: the rows
// stay 5 × (40 + labels) whatever n, and the cost grows with n × subjects.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_apports_matiere.

#include "platform/rtl/Possede.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "screens/cursus/apports/testing/ApportsMatiereEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t CursusBancApports = 5;
constexpr uint32_t MatieresBancApports = 40;

struct TBaseApportsBanc : test::TApportsMatiereEssai
{
    explicit TBaseApportsBanc(uint32_t APromotions)
    {
        CM = Typologie(QStringLiteral("CM"));
        const uint32_t td = Typologie(QStringLiteral("TD"));
        std::vector<uint32_t> libelles;
        for (uint32_t i = 0; i < 3; ++i)
            libelles.push_back(Libelle(QStringLiteral("Options %1").arg(i), 2));
        std::vector<uint32_t> cursus;
        for (uint32_t c = 0; c < CursusBancApports; ++c) {
            cursus.push_back(Cursus(QStringLiteral("Cursus %1").arg(c), QStringLiteral("C%1").arg(c)));
            for (uint32_t s = 0; s < MatieresBancApports; ++s) {
                const uint32_t m = Matiere(QStringLiteral("Matière %1-%2").arg(c).arg(s), QStringLiteral("M%1-%2").arg(c).arg(s));
                const uint32_t e = Entree(m, TypeGenreApport::ApportCursus, cursus.back(), s % 7 == 0 ? libelles[s % 3] : 0, 3);
                ApportsCM.push_back(Heures(e, CM, 2000));
                (void)Heures(e, td, 1000);
            }
        }
        const uint32_t calendrier = Calendrier(QStringLiteral("Périodes"));
        for (uint32_t p = 0; p < APromotions; ++p) {
            Promotions.push_back(Promo(QStringLiteral("Promo %1").arg(p), calendrier));
            for (uint32_t c = 0; c < CursusBancApports; ++c) {
                const uint32_t lien = Suivre(Promotions.back(), cursus[c], c + 1);
                Liens.push_back(lien);
                for (uint32_t s = 0; s < MatieresBancApports; s += 2)
                    (void)Prendre(lien, ApportsCM[c * MatieresBancApports + s]);
            }
        }
    }

    // Every link takes (or drops) every hours of the first course type.
    void CocherTout(bool ACoche)
    {
        TXiPersonnalisationCursus* perso = F.Base->XiPersonnalisationCursus();
        for (size_t i = 0; i < Liens.size(); ++i) {
            const uint32_t c = uint32_t(i % CursusBancApports);
            for (uint32_t s = 0; s < MatieresBancApports; ++s) {
                const uint32_t apport = ApportsCM[c * MatieresBancApports + s];
                const uint32_t prise = perso->NumeroArticleDeRessourceCursusEtApportCursus(Liens[i], apport);
                if (ACoche && prise == 0)
                    (void)Prendre(Liens[i], apport);
                else if (!ACoche && prise != 0)
                    perso->DetruireCS(prise);
            }
        }
    }

    uint32_t CM = 0;
    std::vector<uint32_t> ApportsCM, Promotions, Liens;
};

// One base at a time (each is the open base of rank 0): making one frees the other.
TBaseApportsBanc& BaseApports(uint32_t APromotions)
{
    static Possede<TBaseApportsBanc> base;
    if (!base || base->Promotions.size() != APromotions) {
        base.reset();
        base = FairePossede<TBaseApportsBanc>(APromotions);
    }
    return *base;
}

void BM_InitialiserApports(benchmark::State& state)
{
    TBaseApportsBanc& b = BaseApports(uint32_t(state.range(0)));
    TAffichageCursusDePromo table(b.C);
    for (auto _ : state) {
        table.Initialiser(true, b.Promotions);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    state.counters["lignes"] = double(table.NombreArticlesVisibles());
}

void BM_CocheEnteteType(benchmark::State& state)
{
    TBaseApportsBanc& b = BaseApports(uint32_t(state.range(0)));
    TAffichageCursusDePromo table(b.C);
    table.Initialiser(true, b.Promotions);
    bool coche = true;
    for (auto _ : state) {
        state.PauseTiming();
        b.CocherTout(coche);
        state.ResumeTiming();
        table.MettreAJourAffichage();
        benchmark::DoNotOptimize(table.TousLesElementsDeTypeSontCoches(b.CM));
        coche = !coche;
    }
    state.counters["lignes"] = double(table.NombreArticlesVisibles());
}

BENCHMARK(BM_InitialiserApports)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CocheEnteteType)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserApports", 12, 10}, {"BM_CocheEnteteType", 12, 10}});
}
