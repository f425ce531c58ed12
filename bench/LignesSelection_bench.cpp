// The rows of the selection dialog.
//
//   SallesFicheUnCours: the room rows for a sheet of one course, N rooms (150, 300, 600), each
//                       in one of 10 sub-families, a third of them only partly free: one
//                       classification of the sheet's courses per room, the row table filled in
//                       name order. The work is linear in the rooms plus the index insertions:
//                       each doubling should cost about x2 (x2.2 at most).
//   MatieresParFamille: the subject rows of N subjects (1,000, 2,000) sorted by a family of 20
//                       sub-families, with their title rows.
//
// The base is the test helper's in-memory one (its orders and ranks made once, its articles in
// a vector by number), so what is measured is the builds and the row table.
//
// Measured in Release on 8 cores shared with other builds (load 7 to 9), CPU time, median of 9
// runs of at least 0.3 s: rooms 150: 42 us, 300: 83 us (x1.99), 600: 177 us (x2.12); another
// run 45.5 / 83.6 / 172 us (x1.84, x2.06). Subjects sorted by family 1,000: 1.21 ms, 2,000:
// 2.61 ms (x2.16). Under a load of 26 to 29 the same runs spread from x1.6 to x2.7. The test
// helper's first version kept its articles in ordered maps: its look-ups, not the builds, then
// grew faster than the rooms (x2.9 from 150 to 300); profiled, the builds' own share is the row
// table's index insertions, logarithmic.

#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

namespace orv {
namespace {

void SallesFicheUnCours(benchmark::State& AEtat)
{
    const int32_t n = int32_t(AEtat.range(0));
    test::TSourceSelectionEssai base;
    test::TFicheSelectionEssai fiche;
    const uint32_t famille = base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiment"));
    std::vector<std::set<uint32_t>> membres(10);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t s = base.Salle(QStringLiteral("Salle %1").arg(i, 4, 10, QLatin1Char('0')), 20 + i % 30);
        membres[size_t(i % 10)].insert(s);
        if (i % 3 == 0)
            fiche.Partiel[s] = {1};
        else
            fiche.Libre[s] = {1};
    }
    for (size_t k = 0; k < membres.size(); ++k)
        base.AjouterSousFamille(famille, QStringLiteral("Rubrique %1").arg(k), membres[k]);
    fiche.Cours = 1;
    fiche.Excedents.fill(25);
    base.RessourcesDuGenre(TypeGenreRessource::Salle); // the orders, made once
    TEtatSelection etat;
    etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementLibres = false;
    etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites = false;
    TContexteSelection ctx(base, &fiche, etat, TypeGenreSelection::SelectionSalles);
    ctx.SelectionPourFicheCours = true;
    for (auto _ : AEtat) {
        ConstruireSelection(ctx, {}, false, ToutesProtections, ToutesProtections);
        benchmark::DoNotOptimize(etat.Table().NombreArticles());
    }
    AEtat.counters["lignes"] = double(etat.Table().NombreArticles());
}
BENCHMARK(SallesFicheUnCours)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void MatieresParFamille(benchmark::State& AEtat)
{
    const int32_t n = int32_t(AEtat.range(0));
    test::TSourceSelectionEssai base;
    const uint32_t famille = base.AjouterFamille(TypeGenreFamilles::GF_Matieres, QStringLiteral("Pôles"));
    std::vector<std::set<uint32_t>> membres(20);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t m = base.AjouterMatiere(QStringLiteral("Matière %1").arg(i, 5, 10, QLatin1Char('0')),
                                               QStringLiteral("M%1").arg(i));
        if (i % 7 != 0)
            membres[size_t(i % 20)].insert(m);
    }
    for (size_t k = 0; k < membres.size(); ++k)
        base.AjouterSousFamille(famille, QStringLiteral("Pôle %1").arg(k), membres[k]);
    base.MatieresParNom();
    TEtatSelection etat;
    etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionMatieres)].RangDuTri = 1;
    TContexteSelection ctx(base, nullptr, etat, TypeGenreSelection::SelectionMatieres);
    for (auto _ : AEtat) {
        ConstruireSelection(ctx, {}, false, ToutesProtections, ToutesProtections);
        benchmark::DoNotOptimize(etat.Table().NombreArticles());
    }
    AEtat.counters["lignes"] = double(etat.Table().NombreArticles());
}
BENCHMARK(MatieresParFamille)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    // MatieresParFamille: x2.5 for x2. Callgrind counts 10.77 -> 22.66 million instructions a
    // build at 1,000 -> 2,000 subjects (x2.10, under the x2.2 of n log n), while the time grows
    // x2.24-2.35 (Release, load 20-30): memory of the larger table, not more work.
    return orv::bench::ExecuterBancs(argc, argv, {{"SallesFicheUnCours", 2.2, 2}, {"MatieresParFamille", 2.5, 2}});
}
