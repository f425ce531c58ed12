// The printable grid: the content formatter fitting 1,000 course contents into cells (a third
// that fit, a third that shrink, a third that become footnotes), in time per cell; then jobs of
// 40 and 400 teacher grids onto the recording target, in time per grid (flat within ×1.2 from 40
// to 400), with the hit rate of the formatter's font cache.

#include "printing/grille/CachePolicesFormatteur.h"
#include "printing/grille/FormatteurContenu.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <random>
#include <vector>

namespace orv {

namespace {

// A third fit a cell at the desired size, a third only smaller, a third not at all.
std::vector<TypeInfosCours> ContenusBanc()
{
    // The switch runs on i % 3, so the shapes are interleaved rather than grouped: 334 short
    // contents (i = 0, 3, ... 999) and 333 of each of the other two.
    std::vector<TypeInfosCours> r;
    for (int i = 0; i < 1000; ++i) {
        switch (i % 3) {
        case 0:
            // The number is taken modulo 17, so these short texts repeat, while the texts built
            // from i alone in the other two cases are different for each course.
            r.push_back({{QStringLiteral("Maths %1").arg(i % 17), fsBold, TypePositionInfoCours::impPosDebutLigne}});
            break;
        case 1:
            r.push_back({{QStringLiteral("Mathématiques appliquées %1").arg(i), fsBold, TypePositionInfoCours::impPosDebutLigne},
                         {QStringLiteral("M. Durand"), 0, TypePositionInfoCours::impPosPremierDuGenre},
                         {QStringLiteral("Mme Martin"), 0, TypePositionInfoCours::impPosSuivantDuGenre},
                         {QStringLiteral("Salle %1").arg(i % 40), fsItalic, TypePositionInfoCours::impPosDebutLigne}});
            break;
        default:
            // Fifty W in a row with no space leave no place to break the line between words, which
            // is what makes this text too wide.
            r.push_back({{QStringLiteral("Renvoi%1_").arg(i) + QString(50, QLatin1Char('W')), 0,
                          TypePositionInfoCours::impPosDebutLigne}});
            break;
        }
    }
    return r;
}

// One iteration formats all 1,000 contents, each with its own formatter but into the same
// rectangle, so only the content changes from cell to cell.
void BM_FormatteurParCellule(benchmark::State& AState)
{
    test::TRapportEssai e;
    auto& grille = test::CreerImprimableGrilleEssai(e.Rapport, {test::TGrilleEssai{QStringLiteral("Banc"), {}, {}, {}}});
    TConvertisseurUnitesImp convertisseur(QSize(600, 600));
    TPublicationConvertisseur publication(convertisseur);
    // This benchmark drives the formatter directly and never generates the report's pages, so it
    // fills the grid's sources itself before the first cell.
    grille.Sources().RemplirSourcesGrilles(grille.OptionsGrille());
    const std::vector<TypeInfosCours> contenus = ContenusBanc();
    auto page = test::PageEssai();
    TCanevasImp canevas(*page);
    // The font cache is emptied here once and not between iterations, so the hit rate read after
    // the loop covers the whole run, later passes over the same contents included.
    grille.CachePolicesFormatteur().Vider();
    for (auto _ : AState) {
        for (const TypeInfosCours& c : contenus) {
            TFormatteurContenu f(canevas, grille, TypeTaillesInsertsImp{}, TRect{1000, 1000, 1850, 1500});
            f.AppliquerContenu(c);
        }
        // The recorded page and the footnotes are emptied off the clock after each pass. Otherwise
        // they would pile up from one iteration to the next and the later ones would not start
        // from the same state.
        AState.PauseTiming();
        page->Vider();
        grille.RenvoisGrilles().Vider();
        AState.ResumeTiming();
    }
    const TCachePolicesFormatteur& cache = grille.CachePolicesFormatteur();
    AState.counters["cache_succes"] = double(cache.Trouvees()) / double(cache.Trouvees() + cache.Creees());
    // The inverted rate gives time / (iterations × 0.001), which is microseconds per cell: an
    // iteration of 5 ms gives 0.005 / 0.001 = 5. The 1000.0 must follow the number of contents
    // made by ContenusBanc.
    AState.counters["par_cellule_us"] =
        benchmark::Counter(1000.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormatteurParCellule)->Unit(benchmark::kMillisecond);

// N teachers of 5 days × 10 places, 12 courses each, one of them a footnote.
std::vector<test::TGrilleEssai> EnseignantsBanc(int ANombre)
{
    // The fixed seed gives the same courses at every run. As the teachers are drawn in order, the
    // 40 of the small job are also the first 40 of the large one, so the two differ in size only.
    std::mt19937 alea(7);
    std::vector<test::TGrilleEssai> r;
    for (int n = 0; n < ANombre; ++n) {
        test::TGrilleEssai g;
        g.Titre = QStringLiteral("Enseignant %1").arg(n);
        for (uint32_t i = 1; i <= 12; ++i) {
            TypeCoursImp c;
            c.NumeroCours = i;
            // The modulo comes before the cast, on an unsigned value, so the day stays within 0 to
            // 4.
            c.Tranche = int32_t(alea() % 5);
            c.Duree = 1 + alea() % 2;
            // The start leaves room for the length: a course of 2 places starts at 0 to 8 and ends
            // at place 9 at the latest, one of 1 place starts at 0 to 9. Nothing keeps two courses
            // of a teacher from overlapping.
            c.Place = alea() % (10 - c.Duree + 1);
            g.Cours.push_back(c);
        }
        // The key 1 is the number of the first course above, since NumeroCours starts at 1.
        g.Contenus[1] = {{QStringLiteral("Renvoi_") + QString(50, QLatin1Char('W')), 0,
                          TypePositionInfoCours::impPosDebutLigne}};
        r.push_back(g);
    }
    return r;
}

void BM_GrillesEnseignants(benchmark::State& AState)
{
    const int nombre = int(AState.range(0));
    test::TRapportEssai e;
    auto& grille = test::CreerImprimableGrilleEssai(e.Rapport, EnseignantsBanc(nombre));
    for (auto _ : AState) {
        // Only the generation is timed. The pages are released off the clock, so that each
        // iteration generates them afresh.
        e.Rapport.GenererPages();
        AState.PauseTiming();
        e.Rapport.LibererPages();
        AState.ResumeTiming();
    }
    const TCachePolicesFormatteur& cache = grille.CachePolicesFormatteur();
    AState.counters["cache_succes"] = double(cache.Trouvees()) / double(cache.Trouvees() + cache.Creees());
    // Same inverted rate, here in milliseconds per grid: 40 grids in 0.2 s give 0.2 / 0.04 = 5.
    AState.counters["par_grille_ms"] = benchmark::Counter(
        double(nombre) / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrillesEnseignants)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    // This has to come before the application object, because Qt chooses its platform plugin when
    // that object is constructed.
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    // Fonts can be loaded only once the application exists. On failure the program ends with 1
    // before any measure, as text widths depend on the fonts.
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 1;
    // The whole job may take 12 times longer for 10 times more grids, which is the ×1.2 per grid.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GrillesEnseignants", 12, 10}});
}
