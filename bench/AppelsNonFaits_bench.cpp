// The calls not made over 40 weeks for about 500 and 5,000 compulsory-attendance courses of a
// generated base (TAffichageAppelsNonFaits::Initialiser: the occurrences, their teacher and day
// texts, the sort and the group lines), and one rebuild of a call sheet's attendance list of 40
// students (TAffichageFeuilleAppel::Initialiser). Ten times the courses should cost about ten
// times the time: the work is linear in the occurrences, plus the sort, n log n in the
// occurrences (12,000 then 120,000: x12.5 for x10). In instructions (callgrind) 601 M then
// 7.34 G (x12.2), half of it in the sort, which looked up the text of the rows without a teacher
// in the dictionary at each comparison; read once per sort, 497 M then 5.57 G (x11.2); the rows
// sorted on numeric keys (a teacher text's place among the teachers) and moved once, 416 M then
// 4.28 G (x10.3), the simulated cache misses growing alike (x9.6 to x10.8). The CPU time still
// grew x13.8: the larger base runs one iteration, which paid alone for the heap's first growth
// to 120,000 rows; with one pass untimed first, x11.8 and x9.7 in two runs at load 25.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_appels_non_faits.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "screens/appels/tables/AffichageFeuilleAppel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

void BM_AppelsNonFaits(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(uint32_t(AState.range(0)) * 7 / 2);
    TBaseXiOV& base = *g.Base;
    for (uint32_t c : g.Cours) {
        TypeCours cours = base.XiCours()->Get(c);
        if (!cours.AppelOblig) {
            cours.AppelOblig = true;
            base.XiCours()->ModifierCS(c, cours);
        }
    }
    test::TParametresUtilisateurEssai parametres;
    TAffichageAppelsNonFaits table({base, parametres});
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    // One pass untimed: the larger base runs a single iteration, which would otherwise pay alone
    // for the heap's first growth to its rows while the smaller one spreads it over many.
    table.Initialiser(semaines, 0, base.ParametresTemps()->PlacesParSemaine() - 1);
    for (auto _ : AState) {
        table.Initialiser(semaines, 0, base.ParametresTemps()->PlacesParSemaine() - 1);
        benchmark::DoNotOptimize(table.NombreAppelsNonFaits());
    }
    AState.counters["cours"] = double(g.Cours.size());
    AState.counters["seances"] = double(table.NombreAppelsNonFaits());
    AState.counters["par_seance"] = benchmark::Counter(double(table.NombreAppelsNonFaits()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppelsNonFaits)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FeuilleAppelQuaranteEtudiants(benchmark::State& AState)
{
    test::TBaseEssaiVide f;
    TBaseXiOV& base = *f.Base;
    const uint32_t classe = f.Ressource(TypeGenreRessource::Classe, QStringLiteral("1A"));
    const uint32_t cours = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 22, 4, test::TBaseEssaiVide::Semaines(1, 40));
    f.RelationCours(cours, classe, test::TBaseEssaiVide::Semaines(1, 40));
    for (int i = 0; i < 40; ++i) {
        const uint32_t e = f.Eleve(QStringLiteral("Eleve %1").arg(40 - i));
        f.Inscrire(e, classe);
        // One absence in two students, around the course.
        if (i % 2 == 0) {
            TypeAbsenceEleve a;
            base.XiAbsenceEleve()->InitialiserArticle(a);
            a.NumeroEleve = e;
            a.SemaineDebut = a.SemaineFin = 3;
            a.PlaceDebut = 21;
            a.PlaceFin = 23;
            base.XiAbsenceEleve()->CreerCS(a);
        }
    }
    test::TParametresUtilisateurEssai parametres;
    TAffichageFeuilleAppel table({base, parametres, {}});
    const TypeSemaineEtPlace jour = base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(3), 20);
    for (auto _ : AState) {
        table.Initialiser(cours, jour, true);
        benchmark::DoNotOptimize(table.ElevesAbsentsCoursNonJustif());
    }
    AState.counters["etudiants"] = double(table.Count());
}
BENCHMARK(BM_FeuilleAppelQuaranteEtudiants)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AppelsNonFaits", 12.5, 10}});
}
