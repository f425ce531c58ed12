// The detail of the occurrences of courses over a generated base (test::TBaseEssaiGeneree, seed
// 1): building the occurrence table for 1, 50 and 500 courses of 30 weeks each (texts of every
// row: day, hour, duration, subject, teachers, classes, rooms, memo), and the column-choice
// dialog filled with 10, 40, 160 and 640 columns. The counter "lignes" is the number of rows; from
// one size to the next ×10 the time should grow about ×10 (x12 at most), not with the square; the
// dialog x5 at most for x4 (the columns found by identifier through an index, the shown ones
// appended without a search for doubles).
//
// Measured (Release, GCC, load about 8, CPU time): the dialog 3.5, 16.1 and 124 us for 10, 40
// and 160 columns while each column was searched for by a walk (x4.7, x7.7); 2.9, 9.9 and 40 us
// with the index (x3.4, x4.1).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_detail_place_cours.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/colonnes/FicheChoixColonne.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/ContexteDetailPlaceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

void BM_ConstruireDetailPlaceCours(benchmark::State& AEtat)
{
    test::TBaseEssaiGeneree& base = test::BaseGenereeUnique(3000);
    const size_t n = std::min(size_t(AEtat.range(0)), base.Cours.size());
    std::vector<uint32_t> cours(base.Cours.begin(), base.Cours.begin() + std::ptrdiff_t(n));
    const TypeDomaine trenteSemaines = test::TBaseEssaiVide::Semaines(1, 30);
    for (uint32_t c : cours) {
        TypeCours t = base.Base->XiCours()->Get(c);
        t.DomaineCours = t.DomainePotentiel = trenteSemaines;
        (void)base.Base->XiCours()->ModifierArticle(c, t);
    }
    test::TParametresUtilisateurEssai parametres;
    TContexteDetailPlaceCours contexte;
    contexte.Base = base.Base;
    contexte.Parametres = &parametres;
    const std::vector<TypeDomaine> domaines(cours.size(), DomainePlein);
    TAffichageDetailPlaceCours table(contexte);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(TConstructionDetailPlaceCours::Construire(table, contexte, cours, domaines, true, true));
    AEtat.counters["lignes"] = double(table.NombreLignes());
}
BENCHMARK(BM_ConstruireDetailPlaceCours)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RemplirChoixColonnes(benchmark::State& AEtat)
{
    TColonnes colonnes;
    for (int64_t i = 0; i < AEtat.range(0); ++i)
        colonnes.AjouterColonne(QStringLiteral("Colonne%1").arg(i), QStringLiteral("Colonne n° %1").arg(i), QString(),
                                uint32_t(AEtat.range(0) - i), i % 3 != 0, i % 7 == 0, 60);
    TFicheChoixColonne fiche;
    for (auto _ : AEtat)
        fiche.Preparer(colonnes, false, true);
    AEtat.counters["lignes"] = double(colonnes.NombreColonnes());
}
BENCHMARK(BM_RemplirChoixColonnes)->Arg(10)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ConstruireDetailPlaceCours", 12, 10}, {"BM_RemplirChoixColonnes", 5, 4}});
}
