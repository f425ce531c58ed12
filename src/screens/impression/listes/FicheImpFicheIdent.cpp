/*
 * Sets up what the information sheets' print dialogs share and gives the report its content. The
 * constructor counts the persons and restricts the panel's choices; later FaireImprimable()
 * creates the printable in a report and PreparerLignes() hands it the persons. Both the count and
 * the persons come from FMonde for the same FGenre.
 */
#include "screens/impression/listes/FicheImpFicheIdent.h"

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"
#include "screens/impression/listes/MondeImpressionFichesRenseignement.h"

#include <utility>

namespace orv {

namespace {

constexpr int32_t KTailleFontMaxFiche = 12;

} // namespace

TFicheImpFicheIdent::TFicheImpFicheIdent(IMondeImpressionFichesRenseignement& AMonde, TypeRessourceFicheImp AGenre,
                                         TDescriptionFicheSansColonnes ADescription, const QString& ACaption,
                                         QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(static_cast<IMondeImpressionRapport&>(AMonde), std::move(ADescription),
                                   AProprietaire),
      FMonde(AMonde), FGenre(AGenre)
{
    DecompteModifiable() = FMonde.Decompte(FGenre);
    // Only the impTout count decides: an empty selection or extraction is not reported here as
    // long as somebody exists.
    if (Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total() == 0)
        SignalerAucuneDonnee();
    SetCaption(ACaption);
    QRVCLImprimante1->SetTailleFontMax(KTailleFontMaxFiche);
    QRVCLImprimante1->SetAvecChoixInfosPageTitreDePage(false);
    QRVCLImprimante1->SetAvecChoixInfosPagePiedDePage(false);
    QRVCLImprimante1->SetUnPDFParRessource(true);
}

TFicheImpFicheIdent::~TFicheImpFicheIdent() = default;

TImprimableFicheRenseignement& TFicheImpFicheIdent::FaireImprimable(TRapportListeOV& ARapport)
{
    auto& imprimable = ARapport.CreerImprimable<TImprimableFicheRenseignement>(FMonde.Contenu());
    imprimable.OptionsListe().AvecTitre = false;
    return imprimable;
}

bool TFicheImpFicheIdent::PreparerLignes()
{
    // The data choice and HistoriqueChangement() are read at each preparation, not kept from the
    // constructor, so a change made between two previews counts. The result is true even for an
    // empty list.
    Imprimable()->Init(FMonde.Ressources(FGenre, QRVCLImprimante1->ChoixDonnees()), FGenre, HistoriqueChangement());
    return true;
}

void TFicheImpFicheIdent::ApresPreparation()
{
    // The sheets lay themselves out: no page title, margins as set.
    QRVCLImprimante1->SetTitrePageGBoxVisible(false);
    QRVCLImprimante1->SetMargesEnabled(false);
}

} // namespace orv
