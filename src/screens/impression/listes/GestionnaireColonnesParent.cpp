#include "screens/impression/listes/GestionnaireColonnesParent.h"

#include "screens/impression/listes/ImprimableListeParent.h"

namespace orv {

TGestionnaireColonnesParent::TGestionnaireColonnesParent(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                         TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionParents)
{
}

bool TGestionnaireColonnesParent::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return ColonneParentDeNom(AInfosColonne.NomColonne) != TypeColonneParents::ColParentsBidon;
}

bool TGestionnaireColonnesParent::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    const TypeColonneParents c = ColonneParentDeNom(AInfosColonne.NomColonne);
    return c == TypeColonneParents::ColParentsNom || c == TypeColonneParents::ColParentsPrenom;
}

} // namespace orv
