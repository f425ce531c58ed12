#pragma once
// What the list print benchmarks share: the services every list print dialog asks of its world
// (those of the tests' worlds, TServicesImpressionListeEssai, with the test fonts loaded), and
// the timing of the preview of every row of the list, every page laid out and recorded (no
// file written), with the pages and the time per row.
//
//   class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionEleves> { ... };
//   TFicheImpEleveListe fiche(monde);
//   bench::MesurerApercuListe(AEtat, fiche, n, "par_eleve");

#include "printing/listes/DecompteImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>

namespace orv::bench {

// The services of the tests' worlds, the test fonts loaded first.
template <class TInterface>
class TServicesListeBanc : public test::TServicesImpressionListeEssai<TInterface>
{
public:
    TServicesListeBanc() { test::ChargerPolicesImpressionEssai(); }
};

// The dialog shown, "all" on the printer, then the preview button timed; the preview lays out
// and frees every page. ACompteur names the time per row of the ALignes rows.
template <class TFiche>
void MesurerApercuListe(benchmark::State& AEtat, TFiche& AFiche, uint32_t ALignes, const char* ACompteur)
{
    AFiche.show();
    QApplication::processEvents();
    AFiche.RapportListe()->CreerPatience = {};
    int32_t pages = 0;
    AFiche.RapportListe()->AfficherApercu = [&pages](TRapport& ARapport, std::function<bool()>) {
        ARapport.GenererPages();
        pages = ARapport.NumeroDernierePage();
        ARapport.LibererPages();
        return false;
    };
    TSXSkinImprimanteListe& panneau = *AFiche.QRVCLImprimante1;
    panneau.SetCibleImpression(TypeCibleRapport::impCibleImprimante);
    panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
    for (auto _ : AEtat)
        AFiche.QRVCLImprimante1ClickButton(1);
    if (pages == 0)
        AEtat.SkipWithError("aucune page");
    AEtat.counters["pages"] = double(pages);
    AEtat.counters[ACompteur] =
        benchmark::Counter(double(ALignes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace orv::bench
