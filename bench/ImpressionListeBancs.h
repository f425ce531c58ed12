#pragma once
// What the list print benchmarks share: the services every list print dialog asks of its world
// (a column catalogue built for a user who may modify, sort columns, an A4 printer at 600 dpi,
// file dialogs that answer nothing, common options, the right to print and to write PDF files),
// and the timing of the preview of every row of the list, every page laid out and recorded (no
// file written), with the pages and the time per row.
//
//   class TMondeBanc : public bench::TServicesListeBanc<IMondeImpressionEleves> { ... };
//   TFicheImpEleveListe fiche(monde);
//   bench::MesurerApercuListe(AEtat, fiche, n, "par_eleve");

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>

namespace orv::bench {

template <class TInterface>
class TServicesListeBanc : public TInterface
{
public:
    TServicesListeBanc()
    {
        test::ChargerPolicesImpressionEssai();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Imprimante_.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Droits_.ActivationImpressions = true;
        Droits_.ActivationGenerationPDF = true;
    }

    TCatalogueColonnes& Colonnes() override { return Catalogue; }
    TTrisImpression& Tris() override { return Tris_; }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return Droits_; }
    IImprimanteCourante& Imprimante() override { return Imprimante_; }
    IDialoguesCible& Dialogues() override { return Dialogues_; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    TCatalogueColonnes Catalogue;
    TTrisImpression Tris_;
    test::TImprimanteEssai Imprimante_;
    test::TDialoguesCibleEssai Dialogues_;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels Droits_;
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
