#include "screens/impression/demandes/GestionnaireColonnesDemande.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

namespace orv {

TGestionnaireColonnesDemande::TGestionnaireColonnesDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                           TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionDemandeReservation)
{
}

bool TGestionnaireColonnesDemande::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    TypeColonneDemandeReservation c{};
    return ColonneDemandeDeNom(AInfosColonne.NomColonne, c);
}

bool TGestionnaireColonnesDemande::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    using C = TypeColonneDemandeReservation;
    C c{};
    return ColonneDemandeDeNom(AInfosColonne.NomColonne, c)
           && (c == C::ColEnseignantDR || c == C::ColDestinataireDR || c == C::ColEtatDR);
}

TGestionnaireColonnesSuiviDemande::TGestionnaireColonnesSuiviDemande(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionSuiviDeDemandes)
{
}

bool TGestionnaireColonnesSuiviDemande::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    TypeColonneSuiviDeDemandes c{};
    return ColonneSuiviDeNom(AInfosColonne.NomColonne, c);
}

bool TGestionnaireColonnesSuiviDemande::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    using C = TypeColonneSuiviDeDemandes;
    C c{};
    return ColonneSuiviDeNom(AInfosColonne.NomColonne, c) && (c == C::ColDateSD || c == C::ColSalleSD);
}

} // namespace orv
