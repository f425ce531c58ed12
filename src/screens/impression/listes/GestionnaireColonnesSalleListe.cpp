#include "screens/impression/listes/GestionnaireColonnesSalleListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionSalle.h"

namespace orv {

TGestionnaireColonnesSalleListe::TGestionnaireColonnesSalleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe, bool ASitesAffiches)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionSalle),
      FSitesAffiches(ASitesAffiches)
{
}

bool TGestionnaireColonnesSalleListe::Autorisee(const QString& ANomColonne) const
{
    switch (ColonneSalleImpressionDeNom(ANomColonne)) {
    case TypeColonneSalle::ColSalleBidon: return false;
    case TypeColonneSalle::ColSalleSite: return FSitesAffiches;
    default: return true;
    }
}

bool TGestionnaireColonnesSalleListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesSalleListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneSalleImpressionDeNom(AInfosColonne.NomColonne) == TypeColonneSalle::ColSalleNom;
}

} // namespace orv
