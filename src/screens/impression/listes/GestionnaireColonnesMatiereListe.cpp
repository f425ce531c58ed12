#include "screens/impression/listes/GestionnaireColonnesMatiereListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionMatiere.h"

namespace orv {

TGestionnaireColonnesMatiereListe::TGestionnaireColonnesMatiereListe(TCatalogueColonnes& ACatalogue,
                                                                     TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe, bool AModeCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionMatiere),
      FModeCFA(AModeCFA)
{
}

bool TGestionnaireColonnesMatiereListe::Autorisee(const QString& ANomColonne) const
{
    switch (ColonneMatiereImpressionDeNom(ANomColonne)) {
    case TypeColonneMatiere::ColMatiereBidon: return false;
    case TypeColonneMatiere::ColMatiereCoeff: return FModeCFA;
    default: return true;
    }
}

bool TGestionnaireColonnesMatiereListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesMatiereListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneMatiereImpressionDeNom(AInfosColonne.NomColonne) == TypeColonneMatiere::ColMatiereLibelle;
}

} // namespace orv
