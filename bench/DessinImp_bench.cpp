// The drawing toolbox of printed pages: the font search and the multi-line writing per call, on
// 1,000 texts of 10 and of 100 words, with the hit rate of the font measures' cache; then a job
// recorded and replayed onto a picture and a PDF writer, per page, from 10 to 100 pages.

#include "platform/rtl/Possede.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CacheMetriquesPolices.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/PolicesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <memory>
#include <vector>

namespace orv {

namespace {

// Unit of the recorded pages: 600 per inch, so a length of 1200 is 2 inches. The replays below
// derive their scale from it.
constexpr int32_t Resolution = 600;
constexpr int NombreTextes = 1000;
// A4 is 8.27 by 11.69 inches, which at 600 per inch gives 4960 by 7016. A change of Resolution
// needs new values here.
const QSize TailleA4(4960, 7016);

// Builds the same texts on every call, so that runs compare. The word index has period 10 in t:
// texts 0 and 10 are equal, and the 1,000 texts hold ten different ones, which the cache's hit
// rate reflects.
std::vector<QString> Textes(int ANombreMots)
{
    static const QStringList mots = {QStringLiteral("cours"), QStringLiteral("mathématiques"), QStringLiteral("salle"),
                                     QStringLiteral("B12"), QStringLiteral("travaux"), QStringLiteral("dirigés"),
                                     QStringLiteral("groupe"), QStringLiteral("physique"), QStringLiteral("Dupont"),
                                     QStringLiteral("semaine")};
    std::vector<QString> r;
    for (int t = 0; t < NombreTextes; ++t) {
        QStringList texte;
        // The step of 3 shares no factor with the ten words, so ten words in a row use each one
        // once. Text 1 starts at index 7, then 0, then 3: "physique cours B12".
        for (int m = 0; m < ANombreMots; ++m)
            texte << mots[(t * 7 + m * 3) % mots.size()];
        r.push_back(texte.join(QLatin1Char(' ')));
    }
    return r;
}

// AAvant must be read just before the timed loop: the totals keep running from one bench to the
// next, and only the difference belongs to this one.
void RapporterCache(benchmark::State& AState, const TStatistiquesCacheMetriques& AAvant)
{
    const TStatistiquesCacheMetriques apres = StatistiquesCacheMetriques();
    TStatistiquesCacheMetriques periode;
    periode.Trouvees = apres.Trouvees - AAvant.Trouvees;
    periode.Creees = apres.Creees - AAvant.Creees;
    AState.counters["succes_cache_%"] = 100.0 * periode.TauxSucces();
}

void BM_CalculerTaillePolice(benchmark::State& AState)
{
    const std::vector<QString> textes = Textes(int(AState.range(0)));
    TPageEnregistree page(TailleA4, Resolution);
    TCanevasImp c(page);
    const TRect cellule{0, 0, 1200, 150};
    const TStatistiquesCacheMetriques avant = StatistiquesCacheMetriques();
    for (auto _ : AState)
        for (const QString& t : textes)
            benchmark::DoNotOptimize(TDessinImp::CalculerTaillePolice(c, cellule, t));
    // One iteration handles all 1,000 texts, so the time shown is for the batch: 5,000 µs means 5
    // µs per call.
    AState.SetItemsProcessed(AState.iterations() * NombreTextes);
    RapporterCache(AState, avant);
}
BENCHMARK(BM_CalculerTaillePolice)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_EcrireTexteMultiligne(benchmark::State& AState)
{
    const std::vector<QString> textes = Textes(int(AState.range(0)));
    TPageEnregistree page(TailleA4, Resolution);
    TCanevasImp c(page);
    const TRect zone{0, 0, 1800, 900};
    const TStatistiquesCacheMetriques avant = StatistiquesCacheMetriques();
    for (auto _ : AState) {
        for (const QString& t : textes)
            benchmark::DoNotOptimize(TDessinImp::EcrireTexteMultiligne(c, zone, t, taLeftJustify, taLeftJustify, 4,
                                                                       QStringLiteral(" "), QStringLiteral("...")));
        // The writings pile up in the recorded page, so it is emptied after each batch, outside
        // the measured time.
        AState.PauseTiming();
        page.Vider();
        AState.ResumeTiming();
    }
    AState.SetItemsProcessed(AState.iterations() * NombreTextes);
    RapporterCache(AState, avant);
}
BENCHMARK(BM_EcrireTexteMultiligne)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A timetable-like page: a grid of 6 days by 10 hours, each cell framed, filled and lettered.
void DessinerPage(TCanevasImp& c, int ANumero)
{
    // Six columns of 700 from 300 end at 4500, and ten rows of 600 from 600 end at 6600, both
    // within TailleA4.
    const int32_t largeur = 700;
    const int32_t hauteur = 600;
    c.Pinceau.Style = TBrushStyle::bsSolid;
    for (int jour = 0; jour < 6; ++jour)
        for (int heure = 0; heure < 10; ++heure) {
            // Day 2, hour 3 gives {1700, 2400, 2400, 3000}. Neighbouring cells share their edges.
            const TRect r{300 + jour * largeur, 600 + heure * hauteur, 300 + (jour + 1) * largeur,
                          600 + (heure + 1) * hauteur};
            // The fill comes first, since it would cover the frame and the text. ANumero shifts
            // the colours from one page to the next.
            TDessinImp::PeindreRect(c, r, TDessinImp::GetCouleurPalette(jour + heure + ANumero));
            TDessinImp::EncadrerRect(c, r, impTraitCadre);
            TDessinImp::EcrireTexteMultiligne(c, r, QStringLiteral("Mathématiques\r\nM. Dupont\r\nSalle B%1").arg(heure),
                                              taCenter, taCenter, 4, QStringLiteral(" "), QStringLiteral("..."));
        }
}

std::vector<Possede<TPageEnregistree>> Enregistrer(int ANombrePages)
{
    std::vector<Possede<TPageEnregistree>> pages;
    for (int n = 0; n < ANombrePages; ++n) {
        pages.push_back(FairePossede<TPageEnregistree>(TailleA4, Resolution));
        // The canvas lives for one turn: it is gone before the vector grows again and before its
        // page is replayed.
        TCanevasImp c(*pages.back());
        DessinerPage(c, n);
    }
    return pages;
}

void BM_EnregistrerEtRejouerSurImage(benchmark::State& AState)
{
    const int nombre = int(AState.range(0));
    // A preview picture at 100 pixels per inch.
    QImage image(827, 1169, QImage::Format_RGB32);
    for (auto _ : AState) {
        const auto pages = Enregistrer(nombre);
        for (const auto& page : pages) {
            // The one picture serves for every page, so the previous page is wiped before the
            // painter opens.
            image.fill(Qt::white);
            QPainter p(&image);
            // 100 / 600 brings 4960 by 7016 down to about 827 by 1169, the size of the picture.
            page->Rejouer(p, 100.0 / Resolution);
        }
    }
    // Inverted rate, in milliseconds per page: 10 pages in 0.05 s give 0.01 / 0.05 = 0.2, inverted
    // to 5.
    AState.counters["par_page_ms"] =
        benchmark::Counter(double(nombre) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnregistrerEtRejouerSurImage)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_EnregistrerEtRejouerSurPdf(benchmark::State& AState)
{
    const int nombre = int(AState.range(0));
    for (auto _ : AState) {
        const auto pages = Enregistrer(nombre);
        // Declared before the writer and the painter, so it is destroyed after them.
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        // Same resolution as the recording, hence the replay at scale 1.0. These settings come
        // before the painter, which starts the first page.
        pdf.setResolution(Resolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the origin is the corner of the sheet, as on the recorded page.
        pdf.setPageMargins(QMarginsF());
        QPainter p(&pdf);
        for (size_t i = 0; i < pages.size(); ++i) {
            // The painter already stands on a first page; a new one before page 0 would leave a
            // blank sheet.
            if (i > 0)
                pdf.newPage();
            pages[i]->Rejouer(p, 1.0);
        }
        // Ending the painter completes the document, so the size is read only after it.
        p.end();
        benchmark::DoNotOptimize(tampon.size());
    }
    AState.counters["par_page_ms"] =
        benchmark::Counter(double(nombre) / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnregistrerEtRejouerSurPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    // Must precede the application object, whose constructor picks Qt's platform plugin.
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    // Qt's font database needs the application object, and the fonts must be there before the
    // first measure.
    orv::test::ChargerPolicesImpressionEssai();
    return orv::bench::ExecuterBancs(argc, argv);
}
