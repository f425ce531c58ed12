// The lines of the printed course list built for n synthetic courses (1,000, 5,000 and 20,000;
// three teachers, two classes and two rooms each over a year of 36 weeks, the rooms and one
// teacher changing along the year), plain, by period and by session, on pages of 40 lines;
// reported per course. The lines of a course depend on its weeks and resources only, so growth
// is linear: at most x5 for x4. The course details are a fixed text here (the base's reading
// of a course is measured by the course list display's own bench).
// Release (GCC), machine loaded by other builds (load 9), median of 3: plain 8.6 ms, 9.7 ms,
// 132 ms (8.6, 1.9, 6.6 microseconds a course); by period 4.7 ms, 56 ms, 315 ms (4.7, 11.2,
// 15.8 us: x11.9 then x5.6, exponent 1.41, above the bound); by session (one run) 95 ms, 546 ms,
// 2.49 s (95, 109, 124 us: x5.7 then x4.6, exponent 1.09). The work a course is fixed; what
// grows is the row table (a row is about a kilobyte; 800,000 rows by session at 20,000
// courses), whose memory, not its building, bends the figures.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_impression_liste_cours.

#include "screens/impression/listecours/ConstructeurLignesCours.h"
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
    void RemplirDetails(TypeImpressionCours& ALigne, bool) override { ALigne.StrMatiere = QStringLiteral("Matière"); }
    uint32_t CouleurEtat() override { return 0; }
    QString TexteDebut(const TypeDomaine& ASemaines) override { return QString::number(ASemaines.PremiereSemaine()); }
    QString TexteDateSemaine(uint32_t ASemaine) override { return QString::number(ASemaine); }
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_LignesCoursSimples", 5, 4}, {"BM_LignesCoursParPeriode", 5, 4},
                                      {"BM_LignesCoursParSeance", 5, 4}});
}
