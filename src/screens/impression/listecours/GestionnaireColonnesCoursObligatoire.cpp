#include "screens/impression/listecours/GestionnaireColonnesCoursObligatoire.h"

#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listecours/CoursObligatoires.h"

namespace orv {

TGestionnaireColonnesCoursObligatoire::TGestionnaireColonnesCoursObligatoire(TCatalogueColonnes& ACatalogue,
                                                                             TTrisImpression& ATris,
                                                                             TSXSkinTransfert* AOzmSelection,
                                                                             TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionCoursPourAbsences)
{
}

bool TGestionnaireColonnesCoursObligatoire::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return ColonneAutoriseeCoursObligatoire(TBaseColonneCoursHelper::ChercherTypeColonne(AInfosColonne.NomColonne));
}

bool TGestionnaireColonnesCoursObligatoire::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneObligatoireCoursObligatoire(TBaseColonneCoursHelper::ChercherTypeColonne(AInfosColonne.NomColonne));
}

} // namespace orv
