// The missed courses of a generated base (about 3,500 course relations over 40 weeks) with 2,000
// and then 20,000 absences of its students (ten a student, a whole day each, every student in a
// class): TAffichageListeCoursManques::Initialiser over 40 weeks with four levels (student,
// subject, type, teacher), every row shown. Ten times the absences should cost about ten times
// the time: the work is linear in the lessons missed, plus the sort. Callgrind counts 242 million
// instructions at 2,000 absences and 2,487 million at 20,000 (x10.3), but on a 2-core machine
// the time grew x12.2-x13.5 in three runs: the rows and their lessons at 20,000 absences no
// longer fit its caches. The bound is x14 for that, not for more work. Then
// the per-subject totals of one student: TAffichageListeAbsenceEleveMatiere::SetAbsencesActives
// of ten absences, which reads no table and should not grow with the base.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cours_manques.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

using namespace orv;

constexpr uint32_t RelationsBanc = 3500;
constexpr uint32_t AbsencesParEleve = 10;

// The students of the bench and their absences, added to the generated base until it holds
// AAbsences absences.
struct TAbsencesBanc
{
    std::vector<uint32_t> Eleves;
    std::vector<uint32_t> Absences;
};

TAbsencesBanc& AbsencesBanc(test::TBaseEssaiGeneree& g, uint32_t AAbsences)
{
    static TAbsencesBanc absences;
    static TBaseXiOV* base = nullptr;
    if (base != g.Base) {
        absences = {};
        base = g.Base;
    }
    TBaseXiOV& b = *g.Base;
    const uint32_t placesParJour = b.ParametresTemps()->PlacesParJour();
    const uint32_t jours = b.ParametresTemps()->PlacesParSemaine() / std::max<uint32_t>(1, placesParJour);
    while (absences.Absences.size() < AAbsences) {
        const uint32_t i = uint32_t(absences.Eleves.size());
        const uint32_t e = g.Eleve(QStringLiteral("Eleve %1").arg(i));
        if (!g.Classes.empty())
            g.Inscrire(e, g.Classes[i % g.Classes.size()]);
        absences.Eleves.push_back(e);
        for (uint32_t k = 0; k < AbsencesParEleve; ++k) {
            TypeAbsenceEleve a;
            b.XiAbsenceEleve()->InitialiserArticle(a);
            a.NumeroEleve = e;
            a.SemaineDebut = a.SemaineFin = 1 + (i + 4 * k) % 40;
            const uint32_t jour = (i + k) % std::max<uint32_t>(1, jours);
            a.PlaceDebut = jour * placesParJour;
            a.PlaceFin = a.PlaceDebut + placesParJour - 1;
            absences.Absences.push_back(b.XiAbsenceEleve()->CreerCS(a));
        }
    }
    return absences;
}

void BM_CoursManquesQuatreNiveaux(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsBanc);
    (void)AbsencesBanc(g, uint32_t(AState.range(0)));
    TBaseXiOV& base = *g.Base;
    test::TParametresUtilisateurEssai parametres;
    TAffichageListeCoursManques table({base, parametres, {}});
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    using C = TypeColonneCoursManques;
    const TColonnesCumulCoursManques niveaux{C::ColCoursManquesEtudiant, C::ColCoursManquesMatiere,
                                             C::ColCoursManquesType, C::ColCoursManquesEnseignant};
    for (auto _ : AState) {
        table.Initialiser(semaines, 0, base.ParametresTemps()->PlacesParSemaine() - 1, niveaux, 5);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    AState.counters["absences"] = double(AState.range(0));
    AState.counters["lignes"] = double(table.NombreArticles());
}
BENCHMARK(BM_CoursManquesQuatreNiveaux)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AbsencesActivesDix(benchmark::State& AState)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(RelationsBanc);
    const TAbsencesBanc& absences = AbsencesBanc(g, uint32_t(AState.range(0)));
    TBaseXiOV& base = *g.Base;
    TAffichageListeAbsenceEleveMatiere table(base, TypeColonneAbsenceEleveMatiere::ColAbsenceEleveMatiereMatiere);
    table.Initialiser(absences.Eleves.front(), 1, 0, 40, base.ParametresTemps()->PlacesParSemaine() - 1,
                      TypeColonneAbsenceEleveMatiere::ColAbsenceEleveMatiereMatiere, {});
    const std::vector<uint32_t> dix = table.ListeAbsences();
    for (auto _ : AState) {
        table.SetAbsencesActives(dix, true);
        benchmark::DoNotOptimize(table.NombreArticlesVisibles());
    }
    AState.counters["absences_base"] = double(AState.range(0));
    AState.counters["matieres"] = double(table.NombreArticlesVisibles());
}
BENCHMARK(BM_AbsencesActivesDix)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CoursManquesQuatreNiveaux", 14, 10},
                                                  {"BM_AbsencesActivesDix", 1.5, 10}});
}
