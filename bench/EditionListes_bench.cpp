// The list-column dialog over the column catalogue.
//   OuvrirListeCours:      the dialog made and filled on the course list (every catalogue entry
//                          of the kind in its two windows).
//   OuvrirServicesFamilles: the same on the teachers' services with 10 families of 10
//                          sub-families, each family one entry.
//   Deplacement:           one shown column moved up (ranks exchanged, the windows filled again).
//   Validation:            a column hidden, then "Fermer" (the catalogue transaction committed).
//   AjouterColonnesFamilles/N: the family entries of N families of 10 sub-families made in the
//                          catalogue; "par_famille" should stay flat from 1 to 50 (linear).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_edition_listes
// (offscreen by default).

#include "business/relations/AccesUtilisateur.h"
#include "business/relations/Module.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "screens/parametres/colonnes/FicheEditionDesListes.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace orv;
using L = TypeEnumereListe;

// Numbers the families from 1 to ANombre and gives each the same ten sub-family names, so only the
// family tells two sub-families apart: Familles(50) holds 500 names, ten of them distinct.
std::vector<TFamilleColonnesServices> Familles(int ANombre)
{
    std::vector<TFamilleColonnesServices> r;
    for (int f = 1; f <= ANombre; ++f) {
        TFamilleColonnesServices famille{uint32_t(f), QStringLiteral("Famille %1").arg(f), {}};
        // The number is padded to two digits with zeros: 1 gives "Rubrique 01" and 10 gives
        // "Rubrique 10".
        for (int s = 1; s <= 10; ++s)
            famille.SousFamilles.push_back(QStringLiteral("Rubrique %1").arg(s, 2, 10, QLatin1Char('0')));
        r.push_back(famille);
    }
    return r;
}

// The context keeps the address of the catalogue, so the catalogue must outlive it; each benchmark
// declares its catalogue first, which destroys it last.
TContexteEditionDesListes Contexte(TCatalogueColonnes& ACatalogue, L AGenre)
{
    TContexteEditionDesListes c;
    c.Catalogue = &ACatalogue;
    c.Genre = AGenre;
    return c;
}

void BM_OuvrirListeCours(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const TContexteEditionDesListes c = Contexte(catalogue, L::ListeAffichageCours);
    for (auto _ : state) {
        // Made inside the loop, so the time covers the dialog's destruction as well as its making
        // and filling.
        TFicheEditionDesListes fiche(c);
        fiche.Remplir();
        benchmark::DoNotOptimize(fiche.OzMSelectionColonnes->ListeDeDestination.Count());
    }
    // Read once after the loop, outside the timing, to relate the time to the size of the list.
    state.counters["entrees"] = double(catalogue.NumerosParRang(L::ListeAffichageCours).size());
}

void BM_OuvrirServicesFamilles(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const std::vector<TFamilleColonnesServices> familles = Familles(10);
    // The function holds a reference to familles and returns a copy at each call, so familles must
    // live as long as colonnes. The family entries are added once, before the loop, and every
    // dialog then opens on a catalogue that has them.
    TColonnesFamillesServices colonnes(catalogue, L::ListeAffichageServiceProf, [&familles] { return familles; });
    (void)colonnes.AjouterColonnesFamilles(20);
    TContexteEditionDesListes c = Contexte(catalogue, L::ListeAffichageServiceProf);
    c.AffichageServicesActif = true;
    c.GenreService = TypeGenreService::ServiceProf;
    c.Familles = &colonnes;
    for (auto _ : state) {
        TFicheEditionDesListes fiche(c);
        fiche.Remplir();
        benchmark::DoNotOptimize(fiche.OzMSelectionColonnes->EnsembleOrigine.Count());
    }
    state.counters["entrees"] = double(catalogue.NumerosParRang(L::ListeAffichageServiceProf).size());
}

void BM_Deplacement(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    TFicheEditionDesListes fiche(Contexte(catalogue, L::ListeAffichageCours));
    fiche.Remplir();
    TSXSkinListe* destination = fiche.OzMSelectionColonnes->FenetreDestination();
    // The count doubles as the number of the last row; moving a column within the window leaves it
    // unchanged, so one reading serves every iteration.
    const int32_t derniere = fiche.OzMSelectionColonnes->ListeDeDestination.Count();
    for (auto _ : state) {
        // Clears what the previous move left selected, so that only the last row moves. The dialog
        // is kept between iterations and the last two columns change places each time: A B C D
        // becomes A B D C, then A B C D again.
        destination->DeselectionnerLignes();
        destination->AjouterSelection(uint32_t(derniere));
        fiche.OzMSelectionColonnes->MonterElement();
    }
}

void BM_Validation(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const TContexteEditionDesListes c = Contexte(catalogue, L::ListeAffichageCours);
    for (auto _ : state) {
        // Making and filling the dialog and moving its columns stay out of the time.
        state.PauseTiming();
        TFicheEditionDesListes fiche(c);
        fiche.Remplir();
        // Every column goes and comes back: the commit then writes them all.
        fiche.OzMSelectionColonnes->PasserToutVersOrigine();
        fiche.OzMSelectionColonnes->PasserToutVersDestination();
        state.ResumeTiming();
        // The dialog is destroyed at the end of the iteration with the clock running, so its
        // destruction is counted with the commit.
        fiche.BtnFermerClick();
    }
}

void BM_AjouterColonnesFamilles(benchmark::State& state)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const std::vector<TFamilleColonnesServices> familles = Familles(int(state.range(0)));
    TColonnesFamillesServices colonnes(catalogue, L::ListeAffichageServiceProf, [&familles] { return familles; });
    int64_t nombre = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Takes out the entries of the previous iteration, untimed, so that each call adds all the
        // families afresh.
        TColonnesFamillesServices::SupprimerColonnesFamilles(catalogue, L::ListeAffichageServiceProf);
        state.ResumeTiming();
        benchmark::DoNotOptimize(colonnes.AjouterColonnesFamilles(20));
        nombre += state.range(0);
    }
    // The rate inverted gives seconds per family: 150 families in 3 ms are 50,000 a second, shown
    // as 20 us.
    state.counters["par_famille"] =
        benchmark::Counter(double(nombre), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_OuvrirListeCours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirServicesFamilles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deplacement)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Validation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AjouterColonnesFamilles)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which chooses its platform when it is constructed.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    // The name must match the registered benchmark; the time may grow x60 at most for x50
    // families, linear with a margin of a fifth.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AjouterColonnesFamilles", 60, 50}});
}
