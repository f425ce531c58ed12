/*
 * Gives the students list print its column rules as two plain functions of the column name. They
 * need no context, so they are passed to the base class directly, without a capturing lambda.
 */
#include "screens/impression/listes/GestionnaireColonnesEleveListe.h"

#include "screens/listes/etudiants/ColonnesEleve.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;

bool EleveListeImprimable(const QString& ANomColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(ANomColonne, c))
        return false;
    // The two dates are refused unconditionally here, whereas the promotions' students manager,
    // over the same list kind, refuses them only at a chosen date.
    return c != ColE::ColEleveBidon && c != ColE::ColElevePresents && c != ColE::ColEleveDateEntree &&
           c != ColE::ColEleveDateSortie;
}

bool EleveListeObligatoire(const QString& ANomColonne)
{
    ColE c = ColE::ColEleveBidon;
    // An unknown name is not mandatory, just as it is not printable above.
    if (!ColonneEleveDeNom(ANomColonne, c))
        return false;
    return c == ColE::ColEleveNom || c == ColE::ColElevePrenom || c == ColE::ColEleveNaissance || c == ColE::ColEleveSexe;
}

} // namespace

TGestionnaireColonnesEleveListe::TGestionnaireColonnesEleveListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionEleve,
                                     {EleveListeImprimable,
                                      EleveListeObligatoire})
{
}

} // namespace orv
