// The report targets: a job of the grid test printable (one teacher's grid a page) written to
// PDF through the recorded pages and the libqpdf pass (author, producer, protection), against
// the same recorded pages drawn straight onto a QPdfWriter (the ratio should stay under ×1.5);
// then the same job printed on the recording printer, in time per page (flat from 10 to 100
// pages).

#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/cibles/Module.h"
#include "printing/cibles/PDFSarvex.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace orv {

namespace {

// N teachers' grids, the three test teachers over and over.
std::vector<test::TGrilleEssai> TableGrilles(int ANombre)
{
    const std::vector<test::TGrilleEssai> trois = test::TableTroisEnseignants();
    std::vector<test::TGrilleEssai> r;
    for (int i = 0; i < ANombre; ++i) {
        // Copies model i % 3, so the new title leaves the three models as they are: with four
        // grids, the last one has model 0's content under the title "Enseignant 4".
        test::TGrilleEssai g = trois[size_t(i % 3)];
        g.Titre = QStringLiteral("Enseignant %1").arg(i + 1);
        r.push_back(g);
    }
    return r;
}

// Both the PDF pages and the printer bench build their report here, so their figures concern the
// same landscape job.
void PreparerRapport(TRapport& ARapport, int ANombreGrilles)
{
    ARapport.Options().AvecDate = false;
    ARapport.Options().Orientation = TPrinterOrientation::poLandscape;
    ARapport.Options().NomDuJob = QStringLiteral("Emplois");
    test::CreerImprimableGrilleEssai(ARapport, TableGrilles(ANombreGrilles));
}

// The recorded pages of a PDF job (the preview's layout at the printer's resolution).
struct TPagesPdf
{
    // Declared before Rapport, hence destroyed after it.
    test::TImprimantesEssai Imprimantes;
    TRapport Rapport;
    std::vector<TPageEnregistree> Pages;

    explicit TPagesPdf(int ANombreGrilles)
    {
        // The printable rectangle leaves 50 on each side (2480 - 50 = 2430, 3508 - 50 = 3458).
        // BM_ImprimanteEssai declares its printer with the same values; change them together to
        // keep the two layouts comparable.
        Imprimantes.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        PreparerRapport(Rapport, ANombreGrilles);
        TCibleRapportPDF cible(Rapport, Imprimantes, DialoguesCibleSysteme());
        cible.OptionsPDF().RenduImage.FormatDocument = TypeFormatDocument::impA4;
        Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
        Rapport.GenererPages();
        Rapport.ValiderGenerationPage();
        // Pages are numbered from 1 and the last one is included. Each is copied into the vector
        // before LibererPages, so the benches replay them without the report's own list.
        for (int32_t n = 1; n <= Rapport.NumeroDernierePage(); ++n)
            Pages.push_back(*Rapport.GetPage(n));
        Rapport.LibererPages();
        // The target is a local of this constructor while Rapport lives on: detaching it keeps the
        // report from holding a dangling pointer.
        Rapport.SetCibleRapport(nullptr);
    }
};

void CompteurParPage(benchmark::State& AState, size_t APages)
{
    AState.counters["pages"] = double(APages);
    // The library multiplies the value by the iterations, divides by the time in seconds, then
    // inverts. For 100 pages and 10 iterations in 2 s: 0.1 x 10 / 2 = 0.5, inverted to 2, that is
    // 2 ms a page.
    AState.counters["par_page_ms"] = benchmark::Counter(double(APages) / 1000.0,
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_PdfParLaCible(benchmark::State& AState)
{
    // Recorded ahead of the loop, so layout stays out of the measured time.
    const TPagesPdf pages(int(AState.range(0)));
    int64_t octets = 0;
    for (auto _ : AState) {
        TPDFSarvex pdf;
        pdf.SetSortieFichier(false);
        pdf.SetPDFModifiable(false);
        pdf.BeginDoc();
        for (const TPageEnregistree& page : pages.Pages)
            pdf.DessinerPage(page);
        pdf.EndDoc();
        octets = pdf.Contenu().size();
    }
    CompteurParPage(AState, pages.Pages.size());
    AState.counters["octets"] = double(octets);
}
BENCHMARK(BM_PdfParLaCible)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PdfDirect(benchmark::State& AState)
{
    const TPagesPdf pages(int(AState.range(0)));
    int64_t octets = 0;
    for (auto _ : AState) {
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&tampon);
            // Needs at least one recorded page: front() on an empty vector is undefined.
            const TPageEnregistree& premiere = pages.Pages.front();
            writer.setResolution(premiere.PixelsParPouce());
            // Set before the painter begins, so that the first page already has this layout; the
            // empty margins put the origin at the corner of the paper.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
            QPainter peintre(&writer);
            for (size_t i = 0; i < pages.Pages.size(); ++i) {
                // The painter opens the first page itself: 100 pages take 99 calls to newPage.
                if (i > 0)
                    writer.newPage();
                pages.Pages[i].Rejouer(peintre, 1.0);
            }
        }
        // Read after the inner block, whose end destroys the painter and then the writer; only
        // then is the PDF complete in the buffer.
        octets = tampon.size();
    }
    CompteurParPage(AState, pages.Pages.size());
    AState.counters["octets"] = double(octets);
}
BENCHMARK(BM_PdfDirect)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ImprimanteEssai(benchmark::State& AState)
{
    test::TImprimanteEssai imprimante;
    imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    TRapport rapport;
    PreparerRapport(rapport, int(AState.range(0)));
    TCibleRapportImprimante cible(rapport, imprimante);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    size_t feuilles = 0;
    for (auto _ : AState) {
        cible.Lancer();
        // Reading and clearing the recorded job is not timed. Clearing also keeps a single job in
        // memory, however many iterations run.
        AState.PauseTiming();
        feuilles = imprimante.Travaux.back().Feuilles.size();
        imprimante.Travaux.clear();
        AState.ResumeTiming();
    }
    CompteurParPage(AState, feuilles);
}
BENCHMARK(BM_ImprimanteEssai)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    // Comes before the application object, because Qt chooses its platform plugin in that
    // constructor.
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    orv::InitialiserModule_printing_cibles();
    // The printer bench may take at most 12 times as long for 10 times the pages: 20 ms for 10
    // pages would allow 240 ms for 100.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ImprimanteEssai", 12, 10}});
}
