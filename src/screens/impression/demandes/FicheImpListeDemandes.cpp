/*
 * Runs both request dialogs through one shared class, whose flag picks the titles, the list kind,
 * the counts and the requests. For a print, PreparerLignes gathers the request numbers, builds
 * their rows in FLignes and gives the numbers to the printable, which asks for each row through
 * the callback set in FaireImprimable. The rows last for one run, and LancerImpression drops them
 * when the base call returns. The two concrete dialogs add only the flag's value and their column
 * manager.
 */
#include "screens/impression/demandes/FicheImpListeDemandes.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/demandes/DemandesAImprimer.h"
#include "screens/impression/demandes/GestionnaireColonnesDemande.h"
#include "screens/impression/demandes/ImprimableDemandeReservation.h"
#include "screens/impression/demandes/Messages.h"
#include "screens/impression/demandes/MondeImpressionDemandes.h"

namespace orv {

// The base is built before FEstSuivi is set, so its arguments have to read the parameter.
TFicheImpListeDemandes::TFicheImpListeDemandes(IMondeImpressionDemandes& AMonde, bool AEstSuivi, QWidget* AProprietaire)
    : TFicheImpressionListeImprimable(AMonde,
                                      {AEstSuivi ? QStringLiteral("FicheImpSuiviDeDemandeListe") : QStringLiteral("FicheImpDemandeReservationListe"),
                                       LoadResString(AEstSuivi ? EcrImpSuiviDeDemandeListe_RS_TitreFenetre
                                                               : EcrImpDemandeReservationListe_RS_TitreFenetre),
                                       AEstSuivi ? TypeEnumereListe::ListeImpressionSuiviDeDemandes
                                                 : TypeEnumereListe::ListeImpressionDemandeReservation,
                                       1, false},
                                      AProprietaire),
      FMonde(AMonde), FEstSuivi(AEstSuivi)
{
    // Counted once, at construction. PreparerLignes reads the requests again, so a print follows
    // the base as it is at that moment.
    const TNombresDemandes n = AEstSuivi ? CompterSuivi(FMonde) : CompterDemandes(FMonde);
    Decompter(n.Selection, n.Extraction, n.Tout);
}

TFicheImpListeDemandes::~TFicheImpListeDemandes() = default;

TImprimableDemandeReservation& TFicheImpListeDemandes::FaireImprimable(TRapportListeOV& ARapport)
{
    // Captures the dialog rather than the rows, since each run replaces FLignes. Between runs
    // there are none and the answer is false.
    return ARapport.CreerImprimable<TImprimableDemandeReservation>(
        [this](uint32_t ADemande, TypeAffichageListeDemandeReservation& ALigne) {
            return FLignes && FLignes->Ligne(ADemande, ALigne);
        },
        FMonde.Colonnes(), *SXSkinListeParametrable);
}

QString TFicheImpListeDemandes::TitrePage() const
{
    return LoadResString(FEstSuivi ? EcrImpSuiviDeDemandeListe_RS_TitrePage : EcrImpDemandeReservationListe_RS_TitrePage);
}

bool TFicheImpListeDemandes::PreparerLignes()
{
    const TypeChoixDonneesImp choix = QRVCLImprimante1->ChoixDonnees();
    std::vector<uint32_t> demandes = FEstSuivi ? SuiviAImprimer(FMonde, choix) : DemandesAImprimer(FMonde, choix);
    // Must come before Init, which is given the vector by move; in the other order the rows could
    // be built from an emptied list.
    FLignes = FairePossede<TLignesDemandes>(FMonde, demandes);
    Imprimable()->Init(std::move(demandes), FEstSuivi);
    // Also the answer when the choice holds no request.
    return true;
}

bool TFicheImpListeDemandes::LancerImpression(bool AApercu)
{
    // The rows must stay until this returns, as the printable reads them while pages are made; the
    // result is kept aside for the reset.
    const bool fait = TFicheImpressionListeImprimable::LancerImpression(AApercu);
    FLignes.reset();
    return fait;
}

TFicheImpDemandeReservationListe::TFicheImpDemandeReservationListe(IMondeImpressionDemandes& AMonde, QWidget* AProprietaire)
    : TFicheImpListeDemandes(AMonde, false, AProprietaire)
{
}

IPtr<TGestionnaireColonnes> TFicheImpDemandeReservationListe::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesDemande>(Monde().Colonnes(), Monde().Tris(), QRVCLImprimante1->OzmSelection,
                                                      SXSkinListeParametrable);
}

TFicheImpSuiviDeDemandeListe::TFicheImpSuiviDeDemandeListe(IMondeImpressionDemandes& AMonde, QWidget* AProprietaire)
    : TFicheImpListeDemandes(AMonde, true, AProprietaire)
{
}

// Takes the same columns, sorts, panel selection and skin as the request list's dialog; the
// manager's type is the only difference.
IPtr<TGestionnaireColonnes> TFicheImpSuiviDeDemandeListe::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesSuiviDemande>(Monde().Colonnes(), Monde().Tris(),
                                                           QRVCLImprimante1->OzmSelection, SXSkinListeParametrable);
}

} // namespace orv
