// The lines of the printed course list built for n courses (1,000, 5,000 and 20,000), plain, by
// period and by session, on pages of 40 lines; reported per course. Two sets:
//   - synthetic courses (three teachers, two classes and two rooms each over a year of 36 weeks,
//     the rooms and one teacher changing along the year) with a fixed text for the details: the
//     building of the lines alone;
//   - the generated base (test::BaseGenereeUnique, about 3.5 relations a course): every course in
//     the print's display table, its rows computed once, then the courses read from the base
//     (relations, teachers' names, details, site, capacity) and their lines built, as a print does.
// The lines of a course depend on its weeks and resources only: near linear, at most x5 for x4.
// The by-period building grew with exponent 1.42 (15 us a course at 20,000): the profile showed a
// third of the time in page faults and the rest in moving the rows of about a kilobyte at each
// doubling of the row table's vector; the table is a deque since (rows made are never moved).
// Release (GCC), machine loaded by other builds, one run after the mend:
//   synthetic: plain 1.8, 2.2, 2.5 us a course; by period 4.4, 5.7, 6.0 us (x6.5 then x4.2,
//   exponent 1.11; before: 4.7, 11.2, 15.8 us, exponent 1.42); by session 32, 36, 56 us (800,000
//   rows at 20,000 courses: exponent 1.18, the rows' memory);
//   generated base: plain 44, 54, 68 us (exponent 1.14); by period 76, 106, 133 us (x7.0 then
//   x5.0, exponent 1.19; before the mend 102, 181, 224 us, exponent 1.27); by session 145, 168,
//   200 us (exponent 1.11). The base itself grows with the courses (more resources, longer
//   indexes), which the synthetic set does not.
// The lines of a course then came to share its display row, whose cells the course list's columns
// say, instead of each holding its own texts: a row of 608 bytes (1,184 before). Same machine, the
// change measured right after the tree before it: synthetic plain 1.1, 1.4, 1.8 us a course (before
// 2.3, 2.6, 2.9); by period 3.1, 4.4, 4.7 (6.0, 9.2, 8.7); by session 26, 29, 44 (42, 49, 71);
// generated base plain 51, 67, 87 (56, 68, 88); by period 83, 110, 135 (103, 130, 171); by session
// 162, 177, 206 (184, 204, 258).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_liste_cours.

#include "business/testing/GenerateurBaseEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/ConstructeurLignesCours.h"
#include "screens/impression/listecours/LignesListeCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

namespace {

using namespace orv;

TypeDomaine SemainesBancCours(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class TDetailsBancCours : public IDetailsLignesCours
{
public:
    void RemplirDetails(TypeImpressionCours& ALigne, bool) override { ALigne.Ligne = FLigne; }
    uint32_t CouleurEtat() override { return 0; }
    QString TexteDebut(const TypeDomaine& ASemaines) override { return QString::number(ASemaines.PremiereSemaine()); }
    QString TexteDateSemaine(uint32_t ASemaine) override { return QString::number(ASemaine); }

private:
    // The course's row every course shares.
    std::shared_ptr<const TypeAffichageListeCours> FLigne = std::make_shared<TypeAffichageListeCours>();
};

std::vector<TypeCoursLignesImpression> CoursBanc(int64_t ANombre)
{
    const TypeDomaine annee = SemainesBancCours(1, 36);
    std::vector<TypeCoursLignesImpression> cours;
    cours.reserve(size_t(ANombre));
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeCoursLignesImpression c;
        c.Etat = i % 3 == 0 ? TypeEtatCours::APoser : TypeEtatCours::Pose;
        c.SemainesPlacees = annee;
        c.SemainesPotentielles = annee;
        const uint32_t coupure = 2 + uint32_t(i % 30);
        c.Profs = {{1, QStringLiteral("Prof A"), annee},
                   {2, QStringLiteral("Prof B"), SemainesBancCours(1, coupure)},
                   {3, QStringLiteral("Prof C"), SemainesBancCours(coupure + 1, 36)}};
        c.Classes = {{10, QStringLiteral("Classe A"), annee}, {11, QStringLiteral("Classe B"), annee}};
        c.Salles = {{20, QStringLiteral("Salle A"), SemainesBancCours(1, 18)},
                    {21, QStringLiteral("Salle B"), SemainesBancCours(19, 36)}};
        cours.push_back(std::move(c));
    }
    return cours;
}

void ConstruireBancCours(benchmark::State& AEtat, bool AParPeriode, bool AParSeance)
{
    const int64_t n = AEtat.range(0);
    const std::vector<TypeCoursLignesImpression> cours = CoursBanc(n);
    TypeReglagesLignesCours reglages;
    reglages.SemainesTraitement = SemainesBancCours(1, 36);
    reglages.Options.AvecCoursParPeriode = AParPeriode;
    reglages.Options.AvecCoursParSeance = AParSeance;
    TDetailsBancCours details;
    int32_t lignes = 0;
    for (auto _ : AEtat) {
        TTableImpressionCours table;
        TConstructeurLignesCours constructeur(table, reglages);
        for (const TypeCoursLignesImpression& c : cours)
            constructeur.AjouterCours(c, details);
        lignes = table.Nombre();
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["lignes"] = double(lignes);
    AEtat.counters["par_cours"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LignesCoursSimples(benchmark::State& AEtat) { ConstruireBancCours(AEtat, false, false); }
void BM_LignesCoursParPeriode(benchmark::State& AEtat) { ConstruireBancCours(AEtat, true, false); }
void BM_LignesCoursParSeance(benchmark::State& AEtat) { ConstruireBancCours(AEtat, false, true); }

BENCHMARK(BM_LignesCoursSimples)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesCoursParPeriode)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesCoursParSeance)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// ---- On the generated base: the courses read from the base through the print's display table

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseBancCours(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

TEnsembleColonnesLignes ColonnesBancCours()
{
    using K = TypeColonneCours;
    return TEnsembleColonnesLignes{K::ColCoursDuree, K::ColCoursPeriode, K::ColCoursJourHeure, K::ColCoursEtat,
                                   K::ColCoursMatiere, K::ColCoursProf, K::ColCoursClasse, K::ColCoursSalle};
}

// Every course of the base in the print's display table, by day and hour then teacher; its rows
// computed once, as the first print of a run computes them.
struct TListeBancCours
{
    explicit TListeBancCours(test::TBaseEssaiGeneree& ABase)
        : Contexte(*ABase.Base, Parametres, &Deployees),
          Liste(Contexte, TypeColonneCours::ColCoursJourHeure, TypeColonneCours::ColCoursProf, ColonnesBancCours())
    {
        Contexte.CoursProtege = [](uint32_t) { return false; };
        Liste.Initialiser(0, 1, false, true);
    }
    test::TParametresUtilisateurEssai Parametres;
    TEnsembleNumeros Deployees;
    TContexteAffichageListeCours Contexte;
    TAffichageListeCours Liste;
};

void ConstruireBancBase(benchmark::State& AEtat, bool AParPeriode, bool AParSeance)
{
    test::TBaseEssaiGeneree& g = BaseBancCours(uint32_t(AEtat.range(0)));
    TListeBancCours liste(g);
    TypeReglagesSourceLignesCours reglagesSource;
    reglagesSource.Colonnes = ColonnesBancCours();
    TypeReglagesLignesCours reglages;
    reglages.SemainesTraitement = liste.Parametres.DomaineAffichage() & DomainePlein;
    reglages.Options.AvecCoursParPeriode = AParPeriode;
    reglages.Options.AvecCoursParSeance = AParSeance;
    int32_t lignes = 0;
    size_t cours = 0;
    for (auto _ : AEtat) {
        TSourceLignesCoursAffichage source(liste.Liste, *g.Base, liste.Parametres, reglagesSource);
        const std::vector<TypeElementListeCours> elements = source.Elements();
        cours = elements.size();
        TTableImpressionCours table;
        (void)TLignesListeCours::Construire(table, reglages, elements, source);
        lignes = table.Nombre();
        benchmark::DoNotOptimize(lignes);
    }
    AEtat.counters["cours"] = double(cours);
    AEtat.counters["lignes"] = double(lignes);
    AEtat.counters["par_cours"] =
        benchmark::Counter(double(cours), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BaseLignesCoursSimples(benchmark::State& AEtat) { ConstruireBancBase(AEtat, false, false); }
void BM_BaseLignesCoursParPeriode(benchmark::State& AEtat) { ConstruireBancBase(AEtat, true, false); }
void BM_BaseLignesCoursParSeance(benchmark::State& AEtat) { ConstruireBancBase(AEtat, false, true); }

BENCHMARK(BM_BaseLignesCoursSimples)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseLignesCoursParPeriode)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseLignesCoursParSeance)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_LignesCoursSimples", 5, 4}, {"BM_LignesCoursParPeriode", 5, 4},
                                      {"BM_LignesCoursParSeance", 5, 4}, {"BM_BaseLignesCoursSimples", 5, 4},
                                      {"BM_BaseLignesCoursParPeriode", 5, 4}, {"BM_BaseLignesCoursParSeance", 5, 4}});
}
