// The course list's display table (TAffichageListeCours) on generated bases
// (test::TBaseEssaiGeneree, seed 1) of about 2,500, 5,000, 10,000 and 20,000 courses: building
// the list (Initialiser), a change of the first sort column, MettreAJourLignes of 100 changed
// courses, completing a page of 40 lines for display and one type-ahead on the teacher column.
// Each doubling of the base should cost about x2 (x2.3 at most); "par_cours" is the time per
// course. "pic_Mo" is the process's peak resident memory after the run (the generated bases
// stay loaded, so it only grows from one size to the next); "lignes_Mo" the table's rows.
//
// The type-ahead that reads every line (a text after every teacher) makes each line's teacher
// text from the base and its collation key, some 11,800 instructions a line: counted by callgrind
// (--toggle-collect on Rechercher, GetRangPourParseur's own count, one search) 29.3 / 59.0 /
// 236.6 M instructions at 2,500 / 5,000 / 20,000 courses (x2.01 a doubling, x8.07 for x8):
// linear. Its time grows x2.2 to x2.7 a doubling in the quick runs of the suite (2 cores of a
// machine at a load of 7, the least of 3 repetitions), the lines, the relations and the teachers
// they reach leaving the caches at the larger sizes; it holds its bound of x2.3 within the
// suite's margin of 15 %. The lines are not searched by bisection: their order is the teachers'
// rank in their own index, which the shown texts (names as the user's settings write them,
// courses without a teacher) need not follow. A line whose text equals the previous line's now
// compares without its collation key made again: 59.0 / 236.6 M instructions a search at 5,000 /
// 20,000 courses before, 54.9 / 220.4 M after (January 2027, the same count); most of the rest is
// each line's teachers found in the relations and their names written. Off the pending list:
// under taskset -c 0,1, five runs of scripts/bancs-croissance alone (--jobs 1) and five beside
// the student list's bench (--jobs 2) held before that change (once at the second pass), five
// after it held (once within the margin: x2.25 to x2.56 a doubling on a machine loaded by builds).
// The walk now fetches the row two lines ahead and the next line's course record while it
// compares a line (27.4 / 55.4 / 222.6 M instructions at 2,500 / 5,000 / 20,000 courses, +1 %):
// the time a line waited for them at its turn was what the larger sizes added (January 2027).
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_affichage_liste_cours.

#include "business/testing/GenerateurBaseEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

using namespace orv;
using K = TypeColonneCours;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

// The peak resident memory of the process (VmHWM), in megabytes.
double PicMemoireMo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

TEnsembleColonnesLignes ColonnesVisibles()
{
    return TEnsembleColonnesLignes{K::ColCoursRegroupement, K::ColCoursDuree, K::ColCoursJourHeure, K::ColCoursEtat,
                                   K::ColCoursMatiere, K::ColCoursProf, K::ColCoursClasse, K::ColCoursSalle,
                                   K::ColCoursEff, K::ColCoursMemo};
}

// A list of every course of the base, by day and hour then teacher.
struct TListeBench
{
    explicit TListeBench(test::TBaseEssaiGeneree& ABase)
        : Contexte(*ABase.Base, Parametres, &Deployees),
          Liste(Contexte, K::ColCoursJourHeure, K::ColCoursProf, ColonnesVisibles())
    {
        Contexte.CoursProtege = [](uint32_t) { return false; };
        Liste.Initialiser(0, 1, false, true);
    }
    test::TParametresUtilisateurEssai Parametres;
    TEnsembleNumeros Deployees;
    TContexteAffichageListeCours Contexte;
    TAffichageListeCours Liste;
};

void Compter(benchmark::State& state, const test::TBaseEssaiGeneree& g)
{
    state.counters["cours"] = double(g.Cours.size());
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pic_Mo"] = PicMemoireMo();
}

void BM_Initialiser(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    for (auto _ : state) {
        TListeBench l(g);
        benchmark::DoNotOptimize(l.Liste.NombreArticlesVisibles());
        state.counters["lignes_Mo"] =
            double(l.Liste.NombreArticles()) * double(sizeof(TypeAffichageListeCours)) / (1024.0 * 1024.0);
    }
    Compter(state, g);
}

void BM_ChangerPremiereColonne(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TListeBench l(g);
    bool parProf = false;
    for (auto _ : state) {
        parProf = !parProf;
        l.Liste.SetColTri1(parProf ? K::ColCoursProf : K::ColCoursJourHeure);
        benchmark::DoNotOptimize(l.Liste.NumeroDuRang(1));
    }
    Compter(state, g);
}

void BM_MettreAJour100Cours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TListeBench l(g);
    std::vector<uint32_t> cours;
    const size_t pas = std::max<size_t>(1, g.Cours.size() / 100);
    for (size_t i = 0; i < g.Cours.size() && cours.size() < 100; i += pas)
        cours.push_back(g.Cours[i]);
    l.Liste.SetSelection({1, 2, 3});
    for (auto _ : state) {
        l.Liste.MettreAJourLignes(cours, false, true, false);
        benchmark::DoNotOptimize(l.Liste.NombreCoursSelectionnes());
    }
    Compter(state, g);
}

void BM_CompleterUnePage(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TListeBench l(g);
    constexpr uint32_t lignesParPage = 40;
    const uint32_t premiere = l.Liste.NombreArticlesVisibles() / 2;
    std::vector<uint32_t> page;
    for (uint32_t r = premiere; r < premiere + lignesParPage; ++r)
        page.push_back(l.Liste.NumeroDuRang(r));
    for (auto _ : state) {
        state.PauseTiming();
        l.Liste.MettreAJourLignes(page, false, false, true);
        state.ResumeTiming();
        TypeAffichageListeCours ligne;
        for (uint32_t r = premiere; r < premiere + lignesParPage; ++r)
            benchmark::DoNotOptimize(l.Liste.GetElementDeRang(r, true, ligne));
    }
    Compter(state, g);
}

void Rechercher(benchmark::State& state, const QString& ATexte)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TListeBench l(g);
    l.Liste.SetColTri1(K::ColCoursProf);
    // The first row read, as the list shows it after the change: the sort index sorts its rows
    // again at its next read, which is the sort change's cost, not the search's (at 0.05 s a
    // figure, the larger sizes' single iteration was mostly that sort).
    benchmark::DoNotOptimize(l.Liste.NumeroDuRang(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(l.Liste.GetRangPourParseur(ATexte));
    Compter(state, g);
}

void BM_RechercheAuClavier(benchmark::State& state) { Rechercher(state, QStringLiteral("P")); }

// A text after every teacher: every line is read.
void BM_RechercheAuClavierJusquAuBout(benchmark::State& state) { Rechercher(state, QStringLiteral("zzz")); }

BENCHMARK(BM_Initialiser)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerPremiereColonne)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MettreAJour100Cours)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleterUnePage)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheAuClavier)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheAuClavierJusquAuBout)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Initialiser", 2.3, 2},
                                                  {"BM_ChangerPremiereColonne", 2.3, 2},
                                                  {"BM_MettreAJour100Cours", 2.3, 2},
                                                  {"BM_CompleterUnePage", 2.3, 2},
                                                  {"BM_RechercheAuClavier", 2.3, 2},
                                                  {"BM_RechercheAuClavierJusquAuBout", 2.3, 2}});
}
