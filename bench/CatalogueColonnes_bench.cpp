// The list-column catalogue of the 45 list kinds.
//   Construire:       builds, titles and marks every default entry (about 800); "par_entree"
//                     is the time of one entry.
//   ChercherParNom / ChercherParRang: 10,000 lookups over every catalogued (kind, name) and
//                     (kind, rank) in turn; "par_recherche" should stay flat whatever the size
//                     of the catalogue (the indexes search by bisection).
//   Ecrire / Lire:    the catalogue's block of the user's settings file written, then read back
//                     and merged over the defaults.
//   TitresEntete:     30 header titles of a list chosen by width (long or short title) in one
//                     font, and painted bold into a picture.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_catalogue_colonnes
// (offscreen: QT_QPA_PLATFORM=offscreen).

#include "business/relations/AccesUtilisateur.h"
#include "business/relations/Module.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

namespace {

using namespace orv;

// Made on the first call, which comes from a running benchmark and so after main has set up the
// application and the module. The lookup, writing and title benchmarks share this one object, so
// they must leave it as built; the plain flag assumes callers on one thread.
TCatalogueColonnes& CatalogueConstruit()
{
    static TCatalogueColonnes catalogue;
    static bool construit = false;
    if (!construit) {
        catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        construit = true;
    }
    return catalogue;
}

// The same object is rebuilt each turn, so from the second turn on the time is that of building
// over a filled catalogue.
void BM_Construire(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    int64_t entrees = 0;
    for (auto _ : state) {
        catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        entrees += catalogue.NombreEntrees();
    }
    state.counters["entrees"] = double(catalogue.NombreEntrees());
    // A rate divides the count by the elapsed time and the inversion turns it into seconds per
    // entry: 100 turns of 800 entries in 0.4 s give 80,000 entries and 5 us each.
    state.counters["par_entree"] =
        benchmark::Counter(double(entrees), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChercherParNom(benchmark::State& state)
{
    TCatalogueColonnes& c = CatalogueConstruit();
    // The keys are copied out before the timed loop, so that reading the table does not weigh on
    // the lookups.
    std::vector<std::pair<TypeEnumereListe, QString>> cles;
    for (uint32_t n : c.Table().NumerosArticles()) {
        const TypeInfosColonne e = c.Table().Get(n);
        cles.emplace_back(e.Liste, e.NomColonne);
    }
    int64_t recherches = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // The modulo wraps round the keys, which must not be empty. With 800 keys, 10,000
            // lookups make 12 full passes and 400 more, and each turn starts again at the first
            // key.
            const auto& [liste, nom] = cles[size_t(i) % cles.size()];
            benchmark::DoNotOptimize(c.ChercherInfosColonneParNom(liste, nom));
        }
        recherches += 10000;
    }
    state.counters["par_recherche"] =
        benchmark::Counter(double(recherches), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The keys are taken in the same table order as in BM_ChercherParNom, so the two times per lookup
// can be compared.
void BM_ChercherParRang(benchmark::State& state)
{
    TCatalogueColonnes& c = CatalogueConstruit();
    std::vector<std::pair<TypeEnumereListe, uint32_t>> cles;
    for (uint32_t n : c.Table().NumerosArticles()) {
        const TypeInfosColonne e = c.Table().Get(n);
        cles.emplace_back(e.Liste, e.Rang);
    }
    int64_t recherches = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            const auto& [liste, rang] = cles[size_t(i) % cles.size()];
            benchmark::DoNotOptimize(c.ChercherInfosColonneParRang(liste, rang));
        }
        recherches += 10000;
    }
    state.counters["par_recherche"] =
        benchmark::Counter(double(recherches), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The formatter's arguments are those BM_Lire reads with; the two must change together. The stream
// is declared first so that it outlives the formatter that points to it.
QByteArray Bloc()
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EcrireInfosColonnes(CatalogueConstruit(), &f, nullptr);
    return flux.Donnees();
}

void BM_Ecrire(benchmark::State& state)
{
    TCatalogueColonnes& c = CatalogueConstruit();
    for (auto _ : state) {
        // A new stream each turn keeps the blocks from piling up; making it and the formatter is
        // part of the time.
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        EcrireInfosColonnes(c, &f, nullptr);
        benchmark::DoNotOptimize(flux.GetSize());
    }
    // One more block is written after the timing, so this is the size of a single block, not a sum
    // over the turns.
    state.counters["octets"] = double(Bloc().size());
}

void BM_Lire(benchmark::State& state)
{
    const QByteArray octets = Bloc();
    // Reading merges into the catalogue, so this benchmark has its own and the shared one keeps
    // its defaults. From the second turn on, the same block is merged over its own earlier result.
    TCatalogueColonnes c;
    c.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    for (auto _ : state) {
        // A new stream over the same bytes makes each turn read from the start.
        TMemoryStream flux(octets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        benchmark::DoNotOptimize(LireInfosColonnes(c, &f).EstSucces());
    }
}

void BM_TitresEntete(benchmark::State& state)
{
    TCatalogueColonnes& c = CatalogueConstruit();
    std::vector<QString> noms;
    for (uint32_t n : c.NumerosParRang(TypeEnumereListe::ListeAffichageProf)) {
        noms.push_back(c.Table().Get(n).NomColonne);
        if (noms.size() == 30)
            break;
    }
    // Room for 30 cells of 60 pixels: the last starts at 1,740 and ends at 1,800. The picture is
    // declared before the painter, which must be destroyed first.
    QImage image(30 * 60, 40, QImage::Format_RGB32);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    // Set before the loop because the same font serves to choose the title and to paint it.
    canevas.Police.setBold(true);
    for (auto _ : state) {
        int x = 0;
        for (const QString& nom : noms) {
            const QRect r(x, 0, 60, 40);
            QString titre;
            TitreColonneSelonLargeur(c, canevas.Police, r, TypeEnumereListe::ListeAffichageProf, titre, nom);
            DessinerTexteCentreMultiligne(canevas, r, titre);
            x += 60;
        }
    }
    // Below 30 when the list has fewer columns; the time reported is for the whole row, not for
    // one title.
    state.counters["colonnes"] = double(noms.size());
}

BENCHMARK(BM_Construire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherParNom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherParRang)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ecrire)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lire)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitresEntete)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application object because Qt picks its platform plugin when that object is
    // constructed.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv);
}
