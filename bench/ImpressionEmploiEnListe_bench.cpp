// The timetable printed as a list for 10, 100 and 400 teachers of 8 courses each over the whole
// year (weeks 1 to 40 less every fifth: 8 runs of 4 weeks), one row a lesson or one a run: the
// course list of each teacher built, its rows laid out on pages of 50 lines. The courses come
// from an in-memory source answering as the base does, so the figures are the list's and the
// layout's own. Time per teacher and per course row should stay flat: four times the teachers
// about four times the time, at most about 4.5 times.
//
// Counted by callgrind (January 2027, --toggle-collect on the bench's Mesurer, one iteration): per
// lesson 43.9 / 433.4 / 1,682.4 M instructions at 10 / 100 / 400 teachers, per run 11.7 / 110.3 /
// 446.9 M (fitted exponents 0.99 and 0.99, x3.88 and x4.05 for x4): nothing grows faster than
// the rows; each course row and each page line costs the same at every size. What grows faster
// in time is the memory the print holds: every row of every teacher is kept for the pages (58,450
// rows of 344 bytes and their texts per run at 400 teachers, 211,300 per lesson), made and then
// freed again (the rows' teardown reads each row's 13 texts: a third of the L1 misses); from 10 to
// 100 teachers the rows leave the caches (per teacher 440 / 525 / 550 us per lesson). Each course
// row was also copied out of the course list before its lines were made (its three resource
// lists and its texts): it is read in place now, 433.4 / 1,682.4 M -> 422.0 / 1,636.1 M per
// lesson, 110.3 / 446.9 M -> 110.6 / 437.8 M per run; time (taskset -c 4,5, medians of 3, two
// runs, load about 9) per lesson 56.3-59.0 / 233-239 ms -> 52.7-53.0 / 215-221 ms at 100 / 400
// teachers, per run 12.7-12.8 / 60.5-60.7 ms -> 12.2-12.9 / 57.6-59.0 ms.
// The texts that repeat from row to row (a course's times by its start and length, a lesson's
// number, a resource, room or site by its rank) are then made once in a build and shared by the
// rows, which no longer each allocate, hold and free copies of them. On another machine (15
// cores, load 6-9, CPU time at 0.5 s a figure) per lesson 2.19 / 24.9 / 121 ms -> 1.15 / 11.3 /
// 54.2 ms at 10 / 100 / 400 teachers (x11.3 and x4.9 -> x9.8 and x4.8, fitted exponent 1.08 ->
// 1.04), per run 0.58 / 5.80 / 29.3 ms -> 0.30 / 2.87 / 13.1 ms; before, the quick growth check
// had failed its three passes there at x4.7-4.9 for x4.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_impression_emploi_en_liste.

#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/impression/coursderessource/ConstructeurImpressionOZM.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

namespace {

using namespace orv;

constexpr uint32_t CoursParEnseignantOZM = 8;
constexpr uint32_t LignesParPageOZM = 50;

struct TEmploiEnListeBench
{
    explicit TEmploiEnListeBench(uint32_t AEnseignants)
    {
        for (uint32_t s = 1; s <= 40; ++s)
            if (s % 5 != 0)
                Semaines.Ajouter(s);
        TSourceListeCoursOZM& l = Source.Liste;
        l.PremiereDate = EncodeDate(2026, 8, 31);
        l.PlacesParJour = 20;
        l.PlacesParHeure = 2;
        l.RessourcesAssociees = [](TypeGenreListe, uint32_t r, const TOptionsOZM&) { return std::vector<uint32_t>{r}; };
        l.CoursDeRessource = [this](uint32_t ARessource, const TypeDomaine&) {
            std::vector<TypeCoursTrouveOZM> cours;
            for (uint32_t i = 0; i < CoursParEnseignantOZM; ++i) {
                TypeCoursTrouveOZM c;
                c.NumeroCours = ARessource * 100 + i;
                c.Place = (i % 5) * 20 + 2 * (i / 5);
                c.Duree = 2;
                c.DomaineRessource = Semaines;
                c.DomainePotentiel = Semaines;
                cours.push_back(c);
            }
            return cours;
        };
        l.Matiere = [](const TypeCoursTrouveOZM& c, uint32_t, bool, const TypeDomaine&) { return c.NumeroCours % 4 + 1; };
        l.LibelleMatiere = [](uint32_t m, TypeRenduMatiere) { return QStringLiteral("Matière %1").arg(m); };
        l.RessourcesDuCours = [](const TypeCoursTrouveOZM& c, uint32_t, const TypeDomaine&) {
            TypeRessourcesLigneOZM r;
            r.Ressources = {c.NumeroCours % 7, c.NumeroCours % 11};
            r.Salles = {c.NumeroCours % 13};
            return r;
        };
        l.EstFerie = [](TDateTime) { return false; };
        Source.TexteRessource = [](uint32_t r) { return QStringLiteral("Promo %1").arg(r); };
        Source.TexteSalle = [](uint32_t r) { return QStringLiteral("Salle %1").arg(r); };
        Source.LibelleDebut = [](uint32_t p) { return QString::number(p); };
        Source.LibelleFin = [](uint32_t p) { return QString::number(p + 1); };
        Options.Domaine.AjouterIntervalle(1, 52);
        for (uint32_t p = 1; p <= AEnseignants; ++p)
            Enseignants.push_back(p);
    }

    TypeDomaine Semaines;
    TSourceImpressionOZM Source;
    TOptionsOZM Options{TypeDomaine()};
    std::vector<uint32_t> Enseignants;
};

void Mesurer(benchmark::State& AState, bool AParSeance)
{
    TEmploiEnListeBench b(uint32_t(AState.range(0)));
    b.Options.BParSeanceEnseignement = AParSeance;
    uint32_t lignes = 0, pages = 0, rangees = 0;
    for (auto _ : AState) {
        TConstructeurImpressionOZM c(b.Options, TypeGenreListe::GL_Professeur, nullptr, b.Source);
        c.OuvrirPointeurImpression();
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, b.Enseignants, LignesParPageOZM);
        lignes = c.NombreLignesImpression();
        pages = c.NombrePages(lignes);
        rangees = 0;
        for (const TypeImpressionOZM& l : c.Lignes())
            rangees += l.GenreLigneOZM == TypeGenreLigneOZM::Liste ? 1 : 0;
        benchmark::DoNotOptimize(pages);
    }
    AState.counters["lignes"] = double(lignes);
    AState.counters["pages"] = double(pages);
    AState.counters["cours"] = double(rangees);
    AState.counters["ms/enseignant"] = benchmark::Counter(double(AState.range(0)),
                                                          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AState.counters["par cours"] = benchmark::Counter(double(rangees),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EmploiEnListeParSeance(benchmark::State& AState)
{
    Mesurer(AState, true);
}
BENCHMARK(BM_EmploiEnListeParSeance)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_EmploiEnListeParPeriode(benchmark::State& AState)
{
    Mesurer(AState, false);
}
BENCHMARK(BM_EmploiEnListeParPeriode)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_EmploiEnListeParSeance", 4.5, 4},
                                                  {"BM_EmploiEnListeParPeriode", 4.5, 4}});
}
