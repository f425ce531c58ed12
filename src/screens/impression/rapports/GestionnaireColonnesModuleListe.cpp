#include "screens/impression/rapports/GestionnaireColonnesModuleListe.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/rapports/ColonnesModuleImp.h"

namespace orv {

using ColM = TypeColonneModuleImp;

TGestionnaireColonnesModuleListe::TGestionnaireColonnesModuleListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe, bool AActivationCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionModule),
      FActivationCFA(AActivationCFA)
{
}

bool TGestionnaireColonnesModuleListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return ColonneModuleImpDeNom(AInfosColonne.NomColonne) != ColM::ColModuleBidon || FActivationCFA;
}

bool TGestionnaireColonnesModuleListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneModuleImpDeNom(AInfosColonne.NomColonne) == ColM::ColModuleLibelle;
}

} // namespace orv
