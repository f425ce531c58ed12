#include "screens/impression/listes/GestionnaireColonnesMatiereListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/TableImpressionMatiere.h"

namespace orv {

namespace {

bool MatiereImprimable(const QString& ANomColonne, bool AModeCFA)
{
    switch (ColonneMatiereImpressionDeNom(ANomColonne)) {
    case TypeColonneMatiere::ColMatiereBidon: return false;
    case TypeColonneMatiere::ColMatiereCoeff: return AModeCFA;
    default: return true;
    }
}

bool MatiereObligatoire(const QString& ANomColonne)
{
    return ColonneMatiereImpressionDeNom(ANomColonne) == TypeColonneMatiere::ColMatiereLibelle;
}

} // namespace

TGestionnaireColonnesMatiereListe::TGestionnaireColonnesMatiereListe(TCatalogueColonnes& ACatalogue,
                                                                     TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe, bool AModeCFA)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionMatiere,
                                     {[AModeCFA](const QString& ANom) { return MatiereImprimable(ANom, AModeCFA); },
                                      MatiereObligatoire})
{
}

} // namespace orv
