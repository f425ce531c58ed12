// The report engine: jobs of 10, 100 and 1,000 pages of a list printable generated onto the
// recording target, with the time and the memory each page takes (both should stay flat as the
// job grows), then ten pages encoded as PNG pictures at the screen's resolution.

#include "printing/moteur/Module.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/PolicesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include <malloc.h>

#include <memory>

namespace orv {

namespace {

// A report of a list printable on the recording target, header and footer on every page.
struct TJob
{
    TRapport Rapport;
    test::TCibleEnregistreuse Cible{Rapport};
    test::TImprimableListe* Liste = nullptr;

    explicit TJob(int ANombreLignes)
    {
        Rapport.Options().AvecDate = false;
        Rapport.Options().Orientation = TPrinterOrientation::poPortrait;
        Rapport.Options().Pied = QStringList{QStringLiteral("Lycée d'essai - listes des classes")};
        Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
        QStringList lignes;
        for (int n = 0; n < ANombreLignes; ++n)
            lignes << QStringLiteral("Élève %1 - classe de seconde %2 - option mathématiques").arg(n).arg(n % 12);
        Liste = &Rapport.CreerImprimable<test::TImprimableListe>(lignes);
        Liste->EnTetePage = QStringLiteral("Liste des élèves");
    }
};

// The lines that fill one page.
int LignesParPage()
{
    static const int n = [] {
        TJob job(500);
        job.Rapport.GenererPages();
        const int r = test::TextesPage(*job.Rapport.GetPage(1)).size() - 3; // heading, header, footer
        job.Rapport.LibererPages();
        return r;
    }();
    return n;
}

size_t OctetsAlloues()
{
    return mallinfo2().uordblks;
}

void BM_GenererPages(benchmark::State& AState)
{
    const int pages = int(AState.range(0));
    TJob job(pages * LignesParPage());
    double octets = 0;
    int64_t generees = 0;
    for (auto _ : AState) {
        const size_t avant = OctetsAlloues();
        job.Rapport.GenererPages();
        AState.PauseTiming();
        octets += double(OctetsAlloues() - avant);
        generees += job.Rapport.NumeroDernierePage();
        job.Rapport.LibererPages();
        AState.ResumeTiming();
    }
    AState.counters["pages"] = double(generees) / double(AState.iterations());
    AState.counters["par_page_ms"] =
        benchmark::Counter(double(pages) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AState.counters["octets_par_page"] = octets / double(generees);
}
BENCHMARK(BM_GenererPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ImagesPng(benchmark::State& AState)
{
    const int pages = 10;
    TJob job(pages * LignesParPage());
    job.Rapport.GenererPages();
    job.Rapport.ValiderGenerationPage();
    int64_t octets = 0;
    for (auto _ : AState)
        for (int n = 1; n <= pages; ++n) {
            QBuffer flux;
            flux.open(QIODevice::WriteOnly);
            job.Rapport.AffecterPageDansStreamImage(uint32_t(n), flux, false);
            octets += flux.size();
        }
    job.Rapport.LibererPages();
    AState.counters["par_page_ms"] =
        benchmark::Counter(double(pages) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AState.counters["octets_png"] = double(octets) / double(AState.iterations() * pages);
}
BENCHMARK(BM_ImagesPng)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    orv::InitialiserModule_printing_moteur();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GenererPages", 12, 10}});
}
