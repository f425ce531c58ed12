#include "screens/impression/listes/GestionnaireColonnesEleveListe.h"

#include "screens/listes/etudiants/ColonnesEleve.h"

namespace orv {

using ColE = TypeColonneEleve;

TGestionnaireColonnesEleveListe::TGestionnaireColonnesEleveListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionEleve)
{
}

bool TGestionnaireColonnesEleveListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(AInfosColonne.NomColonne, c))
        return false;
    return c != ColE::ColEleveBidon && c != ColE::ColElevePresents && c != ColE::ColEleveDateEntree &&
           c != ColE::ColEleveDateSortie;
}

bool TGestionnaireColonnesEleveListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(AInfosColonne.NomColonne, c))
        return false;
    return c == ColE::ColEleveNom || c == ColE::ColElevePrenom || c == ColE::ColEleveNaissance || c == ColE::ColEleveSexe;
}

} // namespace orv
