/*
 * Gives the column managers of the two booking-request prints their rules. Each constructor passes
 * the base class the identifier of its print list and a pair of functions that judge a column by
 * its name. These functions keep no state: they turn the name into an enum value through the
 * lookup of their own list, and a name the lookup refuses gets false from both.
 */
#include "screens/impression/demandes/GestionnaireColonnesDemande.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

namespace orv {

namespace {

bool DemandeImprimable(const QString& ANomColonne)
{
    TypeColonneDemandeReservation c{};
    return ColonneDemandeDeNom(ANomColonne, c);
}

bool DemandeObligatoire(const QString& ANomColonne)
{
    using C = TypeColonneDemandeReservation;
    C c{};
    // The lookup runs first, so c is compared only after a successful search. An obligatory column
    // is therefore also a printable one, since both rules rest on the same lookup.
    return ColonneDemandeDeNom(ANomColonne, c) && (c == C::ColEnseignantDR || c == C::ColDestinataireDR || c == C::ColEtatDR);
}

bool SuiviDemandeImprimable(const QString& ANomColonne)
{
    TypeColonneSuiviDeDemandes c{};
    return ColonneSuiviDeNom(ANomColonne, c);
}

bool SuiviDemandeObligatoire(const QString& ANomColonne)
{
    using C = TypeColonneSuiviDeDemandes;
    C c{};
    return ColonneSuiviDeNom(ANomColonne, c) && (c == C::ColDateSD || c == C::ColSalleSD);
}

} // namespace

TGestionnaireColonnesDemande::TGestionnaireColonnesDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                           TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
                                     TypeEnumereListe::ListeImpressionDemandeReservation,
                                     {DemandeImprimable, DemandeObligatoire})
{
}

// The pair goes by position, printable rule first and obligatory rule second. Both functions have
// the same signature, so the compiler would accept them swapped.
TGestionnaireColonnesSuiviDemande::TGestionnaireColonnesSuiviDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
                                     TypeEnumereListe::ListeImpressionSuiviDeDemandes,
                                     {SuiviDemandeImprimable, SuiviDemandeObligatoire})
{
}

} // namespace orv
