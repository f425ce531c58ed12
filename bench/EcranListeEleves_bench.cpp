// The student list screen, offscreen, over the test world grown to n students (in two classes,
// each under one of five sub-families of the student family):
//   InitialiserEtPeindre/n/familles: the screen made, InitialiserListe and ActualiserListe, and
//                                    the first paint at 1,200 × 800, flat (0) or by families (1),
//                                    for 500, 5,000 and 20,000 students;
//   ToutSelectionner/n:              every row selected and the selection published (5,000 and
//                                    20,000);
//   ChangerClasse/n:                 the choice above the list from one class to the other and
//                                    back, each extracting and rebuilding the rows (5,000 and 20,000);
//   ChangerTri/n:                    the first sort level from the name to the first name and back,
//                                    each re-sorting every row (5,000 and 20,000).
// Linear growth is aimed at: at most about x12 for x10 (the sort and class changes: n log n,
// below).
//
// The select-all brings every selected row up to date (the selection is read so): measured
// (Release, GCC, load 14 to 30, CPU time) 16.2 and 95 ms at 5,000 and 20,000 students (x5.9)
// while the family selection's sorted sets were filled in the rows' order (each insertion a
// shift) and each row's rank was searched; counted by callgrind (--toggle-collect on
// TFicheListeEtudiants::ToutSelectionner, one iteration) 77.5 M and 351.5 M instructions
// (x4.53), now 76.0 M and 317.6 M (x4.18), with simulated first-level data misses 0.61 M and
// 2.57 M (x4.2): linear. Its time still grows x6 to x8 for x4 on the shared machine (load 13 to
// 30: 10 to 16 ms, then 75 to 95 ms; the rows of 20,000 students, some 1.3 KB each, and their keys
// do not stay in a cache the other builds share): its bound on the time is x9 for x4, to be
// measured again on a quiet machine.
//
// The change of sort read every student's record again to give each row a sort value that the
// names do not need (their keys are made with the row), then copied and wrote back every row,
// though a name column changes none that is not yet drawn; the class change took every row of the
// class left out of each of the table's indexes one by one before making the new class's rows.
// Measured (Release, GCC, load 17 to 22, medians of 3, CPU, the two binaries in turn): the sort
// 14.7 / 70.7 ms at 5,000 / 20,000 students (x4.7 to x4.8; x5.3 to x7.6 on a busier machine),
// now 5.8 / 29 to 33 ms; the class change 14.3 / 72.3 ms (x5.0 to x5.7), now 12.1 / 58.6 ms
// (x4.8 to x5.0). Counted by callgrind (--toggle-collect on ListeSurTrierColonnes, then on
// ComboBoxRessourcesChange): the sort 21.2 / 88.2 M instructions a call, now 10.1 / 43.4 M
// (x4.3), 58 % of it the sort index placing every row again (x4.5); the class change 106 / 452
// M in one iteration, now 94 / 398 M (x4.2). Both sort every row, so their work is n log n (x4.65 for x4); their
// time grows more from run to run on the shared machine, the rows of 20,000 students (some 1.3 KB
// each) that the sort's comparisons reach leaving the cache: the class change x4.8 to x5.3 (its
// bound x5.5 for x4), the sort, whose placement is now most of its time, x4.95 to x5.6 (its
// bound x6 for x4): n log n with those measured spreads. Counted again (January 2027, the same
// toggle, one iteration): the sort 10.12 / 43.44 M instructions a call (x4.29, under n log n's
// x4.65). The suite's quick runs measure it x6.2 to x6.4 for x4 on 2 cores of a machine at a load
// of 7 (x8.6 once, at its second run), x6.83 and x9.0 on the 2-core CI machine: the spread of the
// same work once 20,000 rows leave the caches; with the suite's margin of 15 % on the least of
// three runs the bound stays x6. Off the pending list (January 2027): under taskset -c 0,1, five
// runs of scripts/bancs-croissance with it alone (--jobs 1) and five beside the course list's
// bench (--jobs 2) held at main's f551653b6, and five more with the type-ahead change (beside this
// machine's other builds) held too, once at its second pass (x6.21 in the quick one). Of its
// 43.4 M instructions a sort at 20,000 students, 58 % is the sort index placing every row again
// (TIndexComparaison_::PlacerArticlesEnAttente): the rows' comparison reads their articles.
// The new order then offered every row to the index one by one (a mode asked, a pending set
// grown an insertion at a time, each article looked up three times, key bytes made and compared
// though the rows' comparison has none); it now hands the index every row in one step, the
// pending set assigned at once and the sorted run taken as the list. Counted by callgrind
// (January 2027, --toggle-collect on ListeSurTrierColonnes, the untimed round and one iteration:
// four sorts): 91.1 / 390.9 M instructions at 5,000 / 20,000 students, now 59.2 / 255.7 M
// (x4.32); the placement 53.2 / 239.2 M, now 35.6 / 161.4 M; the column change 24.5 / 98.4 M,
// now 10.3 / 40.9 M. Time (taskset -c 0,1, five repetitions, medians): 5.65 / 39.1 ms, now
// 4.57 / 31.8 ms; the growth in time stays x6.3 to x7 for x4: what is left is the comparisons
// themselves (about 150 instructions each through the list's comparison routine), each reading
// two rows of some 1.3 KB and their keys, which at 20,000 rows leave the caches. The bound stays
// x6, held by the suite's margin (five runs of scripts/bancs-croissance under taskset -c 0,1:
// before and after, 5 of 5 held, after once within the margin at its third pass).
// The sort's two indexes compared the line numbers through the list's routine, two rows read a
// comparison; they now keep each row's line number beside its entry (TIndexTable's integer key)
// and compare those bytes, and an index switched off empties without asking each row. Counted
// (January 2027, the same toggle and round): 59.2 / 255.7 M instructions, now 45.0 / 187.0 M
// (x4.15); the placement 35.6 / 161.4 M, now 23.6 / 101.4 M. Time (taskset -c 0,1, medians of
// five): 4.51 / 26.3 ms, now 3.36 / 17.5 ms at a load of 4 to 10 (x5.83, now x5.19), 4.60 / 36.6
// ms, now 3.44 / 26.5 ms at a load of 19 (x8.0, now x7.7). The comparisons left that read the
// rows are the numbering's (the list's display order over two columns and the names), and the
// rows rewritten with their new numbers.
// The numbering now writes each row's order key once (data/lignes/ClesOrdreLignes.h: the
// headings, the two sort columns of any kind and the names as bytes), walking the rows by number,
// and checks the index's order, sorts and searches on those bytes; the sort index, which keeps
// the line numbers beside the rows, stays on through a change of sort column (switched off and on
// again it sorted every row for nothing), and a name column set again (the screen sets the column
// again after each click) numbers nothing. Counted (January 2027, the same toggle and round):
// 45.0 / 187.0 M instructions, now 26.9 / 109.1 M (x4.05); the class change (its toggle, one
// iteration and the untimed round) 159.6 / 668.7 M, now 152.5 / 632.4 M. Time (taskset -c 0,1,
// medians of five, machine load 8 to 10): 3.35 to 3.48 / 33 to 44 ms, now 1.10 to 1.23 / 5.5 to
// 9.5 ms. Five runs of scripts/bancs-croissance at a load of 8 to 14 held, two at once and three
// at their second pass (before: four of four failed, x7.0 to x12.1 at every pass). What is left
// of the growth past n log n is reading the 20,000 rows and their keys' bytes once a numbering;
// the bound stays x6.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_ecran_liste_eleves.

#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/testing/MondeFicheListeEtudiantsEssai.h"
#include "screens/listes/etudiants/ColonnesEleve.h"
#include "users/parametres/InfosListes.h"
#include "EcranListeBancs.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <memory>

namespace {

using namespace orv;

constexpr uint32_t ClasseA = 501;
constexpr uint32_t ClasseB = 502;

Possede<test::TMondeFicheListeEtudiantsEssai> MondeEleves(uint32_t AEleves, bool AParFamilles)
{
    auto m = FairePossede<test::TMondeFicheListeEtudiantsEssai>();
    m->Classes = {{ClasseA, QStringLiteral("6A")}, {ClasseB, QStringLiteral("6B")}};
    m->Familles = {{77, QStringLiteral("Régime")}};
    m->IdentFamille = 77;
    m->ParCumul = AParFamilles;
    for (uint32_t s = 0; s < 5; ++s) {
        m->L.SousFamilles[901 + s] = QStringLiteral("Rubrique %1").arg(s);
        m->L.Deployees.insert(901 + s);
    }
    for (uint32_t i = 0; i < AEleves; ++i) {
        const uint32_t e = m->L.AjouterEleve(QStringLiteral("Eleve %1").arg(i * 7919 % AEleves), QStringLiteral("P"));
        m->L.Eleves[e].SousFamilles = {901 + i % 5};
        m->L.Membres[{i % 2 == 0 ? ClasseA : ClasseB, e}] = {0.0, 0.0};
    }
    return m;
}

void BM_InitialiserEtPeindre(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeEleves(uint32_t(AEtat.range(0)), AEtat.range(1) != 0);
    bench::InitialiserEtPeindreBanc<TFicheListeEtudiants>(AEtat, *monde);
    ReinitialiserInfosListes();
}

void BM_ToutSelectionner(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeEleves(uint32_t(AEtat.range(0)), false);
    auto e = bench::EcranListeBanc<TFicheListeEtudiants>(*monde);
    for (auto _ : AEtat) {
        e->ToutSelectionner();
        benchmark::DoNotOptimize(SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.Count());
    }
    e.reset();
    ReinitialiserInfosListes();
}

void BM_ChangerClasse(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeEleves(uint32_t(AEtat.range(0)), false);
    auto e = bench::EcranListeBanc<TFicheListeEtudiants>(*monde);
    // The entries of the two classes follow the three general ones.
    const auto allerRetour = [&] {
        for (int32_t entree : {3, 4}) {
            e->ComboRessources()->setCurrentIndex(entree);
            e->ComboBoxRessourcesChange(entree);
        }
    };
    // One round first, untimed: the first change leaves the whole list, not the other class, and
    // a quick run of one iteration a size would time that instead of a change between classes.
    allerRetour();
    for (auto _ : AEtat)
        allerRetour();
    e.reset();
    ReinitialiserInfosListes();
}

void BM_ChangerTri(benchmark::State& AEtat)
{
    ReinitialiserInfosListes();
    auto monde = MondeEleves(uint32_t(AEtat.range(0)), false);
    auto e = bench::EcranListeBanc<TFicheListeEtudiants>(*monde);
    const auto allerRetour = [&] {
        for (TypeColonneEleve c : {TypeColonneEleve::ColElevePrenom, TypeColonneEleve::ColEleveNom}) {
            e->Liste()->DefinirColonneTri(1, NomColonneEleve(c));
            e->ListeSurTrierColonnes(2);
        }
    };
    // One round first, untimed, as for the class change: the first sort after the screen is made
    // costs more than the later ones (without it, quick runs of one iteration a size grew x6.2
    // and x8.8).
    allerRetour();
    for (auto _ : AEtat)
        allerRetour();
    e.reset();
    ReinitialiserInfosListes();
}

BENCHMARK(BM_InitialiserEtPeindre)
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({20000, 0})
    ->Args({500, 1})
    ->Args({5000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutSelectionner)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerClasse)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangerTri)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_InitialiserEtPeindre", 12, 10},
                                                  {"BM_ToutSelectionner", 9, 4},
                                                  {"BM_ChangerClasse", 5.5, 4},
                                                  {"BM_ChangerTri", 6, 4}});
}
