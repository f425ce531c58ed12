// The cursus detail's lines on a hand-made base (test::TBaseDetailCursusEssai): 50 cursus, each
// with 40 subjects of its own level (from a pool of 60 subjects, with 2 course types of hours,
// every third subject with other hours from one cursus to the next, every seventh under one of
// 3 choice labels) and 5 modules (from a pool of 10, each with 4 subjects):
//   InitialiserDetail/n: Initialiser of the detail of n selected cursus (1, 10, 50);
//   ChoixMatieres/n:     the rows of the subject choice for two cursus over a base of n subjects
//                        (300 and 3,000), sorted by name under their letters;
// Equal lines merge through a hash of their content and the lines are sorted once, so the cost
// grows with the lines (x10 cursus: about x10, not x100). A shared line names its cursus once
// it is complete, and whether every selected cursus holds a subject or module is asked once per
// subject or module: in instructions (callgrind), 1, 10, 50 cursus went from 3.4 M, 40.7 M
// (x12.0), 252 M (x6.2) when each cursus added renamed the line and each line walked the
// selection, to 3.5 M, 27.9 M (x8.0), 140 M (x5.0).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_detail_cursus.

#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t NombreCursusBanc = 50;
constexpr uint32_t MatieresParCursus = 40;
constexpr uint32_t ModulesParCursus = 5;

struct TBaseDetailBanc : test::TBaseDetailCursusEssai
{
    TBaseDetailBanc()
    {
        const uint32_t cm = Typologie(QStringLiteral("CM"));
        const uint32_t td = Typologie(QStringLiteral("TD"));
        std::vector<uint32_t> matieres;
        for (uint32_t i = 0; i < 60; ++i)
            matieres.push_back(Matiere(QStringLiteral("Matière %1").arg(i), QStringLiteral("M%1").arg(i), i * 4099));
        std::vector<uint32_t> libelles;
        for (uint32_t i = 0; i < 3; ++i)
            libelles.push_back(Libelle(QStringLiteral("Options %1").arg(i), 2));
        for (uint32_t c = 0; c < NombreCursusBanc; ++c)
            ListeCursus.push_back(Cursus(QStringLiteral("Cursus %1").arg(c), QStringLiteral("C%1").arg(c)));
        for (uint32_t m = 0; m < 10; ++m) {
            std::vector<uint32_t> dans;
            for (uint32_t c = 0; c < NombreCursusBanc; ++c)
                if ((c + m) % 10 < ModulesParCursus)
                    dans.push_back(ListeCursus[c]);
            const uint32_t module = Module(QStringLiteral("Module %1").arg(m), QStringLiteral("MO%1").arg(m), {});
            for (const uint32_t c : dans)
                Relier(c, module);
            for (uint32_t s = 0; s < 4; ++s)
                Apport(Entree(matieres[(m * 4 + s) % matieres.size()], TypeGenreApport::ApportModule, module), cm, 1500);
        }
        for (uint32_t c = 0; c < NombreCursusBanc; ++c)
            for (uint32_t s = 0; s < MatieresParCursus; ++s) {
                const uint32_t matiere = matieres[(c + s) % matieres.size()];
                const uint32_t libelle = s % 7 == 0 ? libelles[s % libelles.size()] : 0;
                const uint32_t e = Entree(matiere, TypeGenreApport::ApportCursus, ListeCursus[c], libelle, 3);
                Apport(e, cm, s % 3 == 0 ? int32_t(1000 + c * 50) : 2000);
                Apport(e, td, 1000);
            }
    }
    void Relier(uint32_t ACursus, uint32_t AModule)
    {
        TypeRelationCursusModule r;
        F.Base->XiRelationCursusModule()->InitialiserArticle(r);
        r.NumeroCursus = ACursus;
        r.NumeroModule = AModule;
        F.Base->XiRelationCursusModule()->CreerCS(r);
    }

    std::vector<uint32_t> ListeCursus;
    TContexteCursus C{*F.Base, P, {}};
};

// One base at a time (each is the open base of rank 0): making one frees the other.
Possede<TBaseDetailBanc>& BaseDetailOuverte()
{
    static Possede<TBaseDetailBanc> base;
    return base;
}

TBaseDetailBanc& BaseDetail();

void BM_InitialiserDetail(benchmark::State& state)
{
    TBaseDetailBanc& b = BaseDetail();
    const std::vector<uint32_t> selection(b.ListeCursus.begin(), b.ListeCursus.begin() + state.range(0));
    TAffichageDetailCursus detail(b.C);
    for (auto _ : state) {
        detail.Initialiser(selection);
        benchmark::DoNotOptimize(detail.NombreLignes());
    }
    state.counters["lignes"] = double(detail.NombreLignes());
}

// n subjects, the first cursus holding one in four of them, every one extracted.
struct TBaseChoixBanc : test::TBaseDetailCursusEssai
{
    explicit TBaseChoixBanc(uint32_t ANombre)
    {
        Licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
        Master = Cursus(QStringLiteral("Master"), QStringLiteral("M"));
        for (uint32_t i = 0; i < ANombre; ++i) {
            const uint32_t m = Matiere(QStringLiteral("Matière %1").arg(i * 7919 % ANombre), QStringLiteral("M%1").arg(i));
            Extraites.push_back(m);
            if (i % 4 == 0)
                Entree(m, TypeGenreApport::ApportCursus, Licence);
        }
        Contexte.MatieresSelonExtraction = [this](int32_t AGenre) {
            return AGenre == 0 ? Extraites : std::vector<uint32_t>{};
        };
    }

    uint32_t Licence = 0;
    uint32_t Master = 0;
    std::vector<uint32_t> Extraites;
    TContexteSelecMatieres Contexte{*F.Base, {}, {}, {}, {}};
};

Possede<TBaseChoixBanc>& BaseChoixOuverte()
{
    static Possede<TBaseChoixBanc> base;
    return base;
}

TBaseDetailBanc& BaseDetail()
{
    if (!BaseDetailOuverte()) {
        BaseChoixOuverte().reset();
        BaseDetailOuverte() = FairePossede<TBaseDetailBanc>();
    }
    return *BaseDetailOuverte();
}

void BM_ChoixMatieres(benchmark::State& state)
{
    BaseDetailOuverte().reset();
    BaseChoixOuverte().reset();
    BaseChoixOuverte() = FairePossede<TBaseChoixBanc>(uint32_t(state.range(0)));
    TBaseChoixBanc& b = *BaseChoixOuverte();
    TAffichageSelecMatieres choix(b.Contexte);
    for (auto _ : state) {
        choix.Initialiser({b.Licence, b.Master}, {}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Libelle, 0,
                          false);
        benchmark::DoNotOptimize(choix.NombreArticlesVisibles());
    }
    state.counters["lignes"] = double(choix.NombreArticlesVisibles());
}

BENCHMARK(BM_InitialiserDetail)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChoixMatieres)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserDetail", 12, 10}, {"BM_ChoixMatieres", 12, 10}});
}
