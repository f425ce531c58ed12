#include "screens/impression/listes/GestionnaireColonnesGroupeListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionGroupe.h"

namespace orv {

TGestionnaireColonnesGroupeListe::TGestionnaireColonnesGroupeListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionGroupe)
{
}

bool TGestionnaireColonnesGroupeListe::Autorisee(const QString& ANomColonne)
{
    return ColonneGroupeImpressionDeNom(ANomColonne) != TypeColonneGroupe::ColGroupeBidon;
}

bool TGestionnaireColonnesGroupeListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesGroupeListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneGroupeImpressionDeNom(AInfosColonne.NomColonne) == TypeColonneGroupe::ColGroupeNom;
}

} // namespace orv
