#include "screens/impression/listes/GestionnaireColonnesParent.h"

#include "screens/impression/listes/ImprimableListeParent.h"

namespace orv {

namespace {

bool ParentImprimable(const QString& ANomColonne)
{
    return ColonneParentDeNom(ANomColonne) != TypeColonneParents::ColParentsBidon;
}

bool ParentObligatoire(const QString& ANomColonne)
{
    const TypeColonneParents c = ColonneParentDeNom(ANomColonne);
    return c == TypeColonneParents::ColParentsNom || c == TypeColonneParents::ColParentsPrenom;
}

} // namespace

TGestionnaireColonnesParent::TGestionnaireColonnesParent(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                         TSXSkinTransfert* AOzmSelection,
                                                         TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionParents,
                                     {ParentImprimable,
                                      ParentObligatoire})
{
}

} // namespace orv
