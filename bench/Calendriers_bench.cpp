// The calendars page over a test base of 5 and 200 calendars: the page made and filled (rows in
// name order, the five period editors), and the switch of the selected calendar (the five editors
// refilled from the base). The weighting entry's preview, recomputed and laid out at each term
// typed.
//
// Reported: time per opening of the page; time per switch of the selected calendar; time per
// keystroke of the weighting entry. The opening should grow about linearly with the calendars
// (within ×50 for ×40); a switch should not depend on their number.
// Check build (sanitizers), offscreen, on the shared build machine: an opening about 8.7 ms with 5
// calendars and 10.7 ms with 200; a switch about 21 µs either way; a keystroke about 71 µs.

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/TypesListe.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "screens/parametres/calendriers/testing/MondeCalendriersEssai.h"
#include "screens/parametres/ponderations/FichePonderation.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

using namespace orv;

void CreerCalendriers(TBaseXiOV& ABase, int64_t ANombre)
{
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeCalendrier c;
        ABase.XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Calendrier %1").arg(ANombre - i, 3, 10, QLatin1Char('0'));
        c.EstParDefaut = i == 0;
        ABase.XiCalendrier()->CreerCS(c);
    }
}

void BM_OuvrirPageCalendriers(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    CreerCalendriers(*f.Base, AEtat.range(0));
    test::TMondeCalendriersEssai monde(*f.Base);
    QWidget fenetre;
    for (auto _ : AEtat) {
        Possede<TFicheCalendrier> page(TImplFrameAffichage::Construire<TFicheCalendrier>(&fenetre, monde));
        page->resize(900, 600);
        benchmark::DoNotOptimize(page->TableAffichage().NombreArticlesVisibles());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_OuvrirPageCalendriers)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ChangerCalendrierSelectionne(benchmark::State& AEtat)
{
    test::TBaseEssaiVide f;
    CreerCalendriers(*f.Base, AEtat.range(0));
    test::TMondeCalendriersEssai monde(*f.Base);
    QWidget fenetre;
    Possede<TFicheCalendrier> page(TImplFrameAffichage::Construire<TFicheCalendrier>(&fenetre, monde));
    page->resize(900, 600);
    uint32_t rang = 1;
    for (auto _ : AEtat) {
        page->ListeCalendrier()->DeselectionnerLignes();
        page->ListeCalendrier()->AjouterSelection(rang);
        page->ListeCalendrierSurSelection();
        rang = rang % uint32_t(AEtat.range(0)) + 1;
    }
}
BENCHMARK(BM_ChangerCalendrierSelectionne)->Arg(5)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ApercuPonderationParTouche(benchmark::State& AEtat)
{
    TFichePonderation fiche;
    fiche.AfficherValeur(36000);
    fiche.PreparerOuverture();
    int32_t numerateur = 1;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(fiche.NumerateurSaisi(numerateur, TypeToucheDeValidation::tvRetour));
        numerateur = numerateur % 97 + 1;
    }
}
BENCHMARK(BM_ApercuPonderationParTouche)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OuvrirPageCalendriers", 50, 40},
                                                  {"BM_ChangerCalendrierSelectionne", 1.5, 40}});
}
