// The print preview: a 300-page timetable report (one teacher's grid a page, rendered for the
// screen target the preview shows) measured to its first page shown in the window, and to a
// scroll through every thumbnail (each page drawn once, as the counter "dessins" shows); then
// the PDF target's pages per second for 40 and 400 teachers (flat per page).

#include "screens/impression/apercu/FicheApercuImp.h"
#include "screens/impression/apercu/MiniaturesApercu.h"
#include "screens/impression/apercu/Module.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

#include <vector>

namespace orv {

namespace {

// N teachers' grids, the three test teachers over and over.
std::vector<test::TGrilleEssai> TableGrilles(int ANombre)
{
    const std::vector<test::TGrilleEssai> trois = test::TableTroisEnseignants();
    std::vector<test::TGrilleEssai> r;
    for (int i = 0; i < ANombre; ++i) {
        // The three source grids are reused in turn: i = 3 takes the first one again and, with the
        // next line, becomes "Enseignant 4", so the titles stay distinct while the contents
        // repeat.
        test::TGrilleEssai g = trois[size_t(i % 3)];
        g.Titre = QStringLiteral("Enseignant %1").arg(i + 1);
        r.push_back(g);
    }
    return r;
}

// Expects a report that has no target yet: both callers build or attach the target after this,
// once the options and the grids are in place.
void PreparerRapport(TRapport& ARapport, int ANombreGrilles)
{
    ARapport.Options().AvecDate = false;
    ARapport.Options().Orientation = TPrinterOrientation::poLandscape;
    ARapport.Options().NomDuJob = QStringLiteral("Emplois");
    test::CreerImprimableGrilleEssai(ARapport, TableGrilles(ANombreGrilles));
}

// Keeps the report and its screen target together for the length of a benchmark. The target refers
// to the two members declared above it, so it must stay last: it is built after them and destroyed
// before them.
struct TApercu
{
    test::TImprimantesEssai Imprimantes;
    TRapport Rapport;
    TCibleRapportEcran Ecran{Rapport, Imprimantes};

    explicit TApercu(int ANombreGrilles)
    {
        // At 300 dots per inch, 2480 x 3508 dots is A4 portrait; the rectangle leaves 50 dots on
        // each side, so 2380 x 3408 remain.
        Imprimantes.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        PreparerRapport(Rapport, ANombreGrilles);
        Rapport.SetCibleRapport(&Ecran, TypeCibleRapport::impCibleImprimante);
    }
};

// The window on the rendered report, shown with its first page.
void Montrer(TFicheApercuImp& AFiche, TRapport& ARapport)
{
    AFiche.SetRapport(&ARapport);
    AFiche.SetCibleApercu(TypeCibleRapport::impCibleImprimante);
    AFiche.Preparer();
    AFiche.show();
    // show() only queues part of the work. The pending events are run here, then repaint() paints
    // at once, so the first page is drawn before the function returns and falls within the
    // caller's measure.
    QApplication::processEvents();
    AFiche.repaint();
}

void BM_ApercuPremierePage(benchmark::State& AState)
{
    TApercu a(int(AState.range(0)));
    for (auto _ : AState) {
        a.Rapport.LancerApercu();
        TFicheApercuImp fiche;
        Montrer(fiche, a.Rapport);
        AState.PauseTiming();
        // Read before LibererApercu, while the rendered pages still exist.
        AState.counters["pages"] = a.Rapport.NumeroDernierePage();
        fiche.hide();
        a.Rapport.LibererApercu();
        AState.ResumeTiming();
    }
}
BENCHMARK(BM_ApercuPremierePage)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ApercuToutesLesMiniatures(benchmark::State& AState)
{
    TApercu a(int(AState.range(0)));
    // Rendered once for all iterations: the loop measures the scroll, not the making of the pages.
    a.Rapport.LancerApercu();
    int32_t dessins = 0;
    for (auto _ : AState) {
        // A new window for each iteration, opened off the clock, so that no thumbnail drawn by an
        // earlier pass is reused.
        AState.PauseTiming();
        TFicheApercuImp fiche;
        Montrer(fiche, a.Rapport);
        TMiniaturesApercu& m = *fiche.Miniatures;
        AState.ResumeTiming();
        // Down the whole column and back up: the way back draws nothing.
        for (int v = 0; v <= m.verticalScrollBar()->maximum(); v += m.viewport()->height() / 2) {
            // Steps of half a viewport overlap, so no thumbnail is jumped over: with a height of
            // 600 and a maximum of 1000, the stops are 0, 300, 600 and 900.
            m.verticalScrollBar()->setValue(v);
            // An immediate repaint at each stop; a mere update() could be merged with the
            // following ones and leave stops undrawn.
            m.viewport()->repaint();
        }
        // The loop can stop short of the end (900 out of 1000 above), so the last position is
        // shown explicitly.
        m.verticalScrollBar()->setValue(m.verticalScrollBar()->maximum());
        m.viewport()->repaint();
        for (int v = m.verticalScrollBar()->maximum(); v >= 0; v -= m.viewport()->height() / 2) {
            m.verticalScrollBar()->setValue(v);
            m.viewport()->repaint();
        }
        dessins = m.NombreDessins();
        AState.PauseTiming();
        fiche.hide();
        AState.ResumeTiming();
    }
    a.Rapport.LibererApercu();
    // The preview has been freed by now. If the report no longer gives a page number, the
    // requested count is used, which holds because each grid takes one page.
    AState.counters["pages"] = a.Rapport.NumeroDernierePage() > 0 ? a.Rapport.NumeroDernierePage() : double(AState.range(0));
    AState.counters["dessins"] = dessins;
}
BENCHMARK(BM_ApercuToutesLesMiniatures)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_CiblePDF(benchmark::State& AState)
{
    // Declared first, hence removed last, after the target that writes into it is gone.
    QTemporaryDir dossier;
    test::TImprimantesEssai imprimantes;
    imprimantes.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    test::TDialoguesCibleEssai dialogues;
    dialogues.DossierChoisi = dossier.path();
    dialogues.NomChoisi = QStringLiteral("Emplois");
    TRapport rapport;
    PreparerRapport(rapport, int(AState.range(0)));
    TCibleRapportPDF cible(rapport, imprimantes, dialogues);
    cible.OptionsPDF().RenduImage.FormatDocument = TypeFormatDocument::impA4;
    cible.OptionsPDF().ConfirmationRepertoire = false;
    cible.OptionsPDF().Repertoire = dossier.path();
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    for (auto _ : AState)
        benchmark::DoNotOptimize(cible.Lancer());
    const double pages = double(AState.range(0));
    AState.counters["pages"] = pages;
    // The rate multiplies the pages by the iterations before dividing by the time: 40 pages over
    // 10 iterations in 2 s give 200 pages per second.
    AState.counters["pages_par_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CiblePDF)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

// The offscreen platform must be chosen before QApplication is constructed, which loads it, and
// the fonts can be loaded only afterwards. Only the PDF benchmark has a growth limit, since the
// two others run at a single size: from 40 to 400 teachers, x12 at most for x10 pages.
int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    orv::InitialiserModule_screens_impression_apercu();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CiblePDF", 12, 10}});
}
