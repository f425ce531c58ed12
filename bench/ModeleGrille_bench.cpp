// The model of a printed grid: the courses of one grid laid out (blocks, shown hours, lanes,
// then every course's cell) for 10, 100 and 1,000 courses, and 400 grids of 30 courses, in time
// per course (n log n at most: ×10 courses within ×14 time); then the footnote store: 1,000
// footnotes added to a grid (a third of them texts already there) and their HTML rows.

#include "platform/rtl/Possede.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/testing/GrilleEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <random>
#include <vector>

namespace orv {

namespace {

constexpr uint32_t PlacesParJourBanc = 20;
constexpr int32_t JoursBanc = 6;

// ANombre courses over 6 days of 20 places, of 1 to 4 places, many of them overlapping.
std::vector<TypeCoursImp> CoursBanc(int ANombre, uint32_t AGraine)
{
    std::mt19937 alea(AGraine);
    std::vector<TypeCoursImp> r;
    for (int i = 0; i < ANombre; ++i) {
        TypeCoursImp c;
        c.NumeroCours = uint32_t(i + 1);
        c.Tranche = int32_t(alea() % JoursBanc);
        c.Duree = 1 + alea() % 4;
        c.Place = uint32_t(c.Tranche) * PlacesParJourBanc + alea() % (PlacesParJourBanc - c.Duree + 1);
        c.RangChrono = alea() % 100;
        c.RangAlpha = alea() % 100;
        c.Frequence = int32_t(alea() % 7 == 0 ? 1 + alea() % 2 : 0);
        c.IdLiaison = alea() % 10 == 0 ? 1 + alea() % 3 : 0;
        r.push_back(c);
    }
    return r;
}

struct TOptionsBanc
{
    TOptionsBanc()
    {
        Options.RenduGrille.HeureDebut = 0;
        Options.RenduGrille.HeureFin = PlacesParJourBanc - 1;
        Options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        Options.RenduGrille.SeulementHorairesUtiles = true;
        Options.HorairesAffiches = TypeAffichageHorairesImp::impHorairesDansCours;
    }
    TOptionsImprimableGrille Options{FairePossede<TRenduCours>()};
};

// One grid laid out and every cell computed; answers a value that depends on the cells.
long double DisposerGrille(const TOptionsImprimableGrille& AOptions, const std::vector<TypeCoursImp>& ACours)
{
    test::TCoursDansGrilleEssai grille(PlacesParJourBanc, {0, 1, 2, 3, 4, 5}, ACours);
    grille.InitialiserCours(AOptions, false);
    grille.PositionnerCoursDansGrille(AOptions);
    long double somme = 0;
    while (grille.CoursSuivant())
        somme += grille.CalculerCellulesCoursCourant(AOptions).DebutSegmentTranche;
    return somme;
}

void BM_DisposerGrille(benchmark::State& AState)
{
    const TOptionsBanc options;
    const std::vector<TypeCoursImp> cours = CoursBanc(int(AState.range(0)), 17);
    for (auto _ : AState)
        benchmark::DoNotOptimize(DisposerGrille(options.Options, cours));
    AState.counters["par_cours_us"] = benchmark::Counter(double(cours.size()) / 1e6,
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_DisposerGrille)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_QuatreCentsGrilles(benchmark::State& AState)
{
    const TOptionsBanc options;
    std::vector<std::vector<TypeCoursImp>> grilles;
    for (uint32_t g = 0; g < 400; ++g)
        grilles.push_back(CoursBanc(30, g + 1));
    for (auto _ : AState)
        for (const auto& cours : grilles)
            benchmark::DoNotOptimize(DisposerGrille(options.Options, cours));
    AState.counters["par_cours_us"] =
        benchmark::Counter(400.0 * 30.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuatreCentsGrilles)->Unit(benchmark::kMillisecond);

TypeInfosCours InfosBanc(int ANumero)
{
    return {{QStringLiteral("Matière %1").arg(ANumero), fsBold, TypePositionInfoCours::impPosDebutLigne},
            {QStringLiteral("M. Professeur %1").arg(ANumero % 40), 0, TypePositionInfoCours::impPosPremierDuGenre},
            {QStringLiteral("Salle <%1> & co").arg(ANumero % 25), fsItalic, TypePositionInfoCours::impPosPremierDuGenre}};
}

void BM_RenvoisAjoutEtHTML(benchmark::State& AState)
{
    std::vector<TypeInfosCours> infos;
    for (int i = 0; i < 1000; ++i)
        infos.push_back(InfosBanc(i % 3 == 2 ? i / 3 : i));
    int64_t caracteres = 0;
    for (auto _ : AState) {
        TRenvoisCoursImp renvois;
        TRenvoisCoursGrille& grille = renvois.CreerRenvoisGrille(1, QStringLiteral("Grille"));
        for (const TypeInfosCours& i : infos)
            grille.AjouterRenvoi(i);
        QString html;
        for (const uint32_t n : grille.EnumererRenvois())
            grille.GetRenvoiHTML(n, html);
        caracteres = html.size();
    }
    AState.counters["caracteres_html"] = double(caracteres);
    AState.counters["par_renvoi_us"] =
        benchmark::Counter(1000.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenvoisAjoutEtHTML)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Freed memory stays with the process, as in a print job whose grids reuse it: otherwise
    // the memory of each 1,000-course grid goes back to the system when it is destroyed and
    // comes back as page faults in the next one, which on a loaded machine made that case vary
    // threefold and hid the layout's own time.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_DisposerGrille", 14, 10}});
}
