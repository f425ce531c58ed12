/*
 * Applies the rights-dependent column rules of the course list and passes column changes on to an
 * optional callback. The base manager does the work; the overrides add the rule or the
 * notification.
 */
#include "screens/impression/listecours/GestionnaireColonnesCours.h"

#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"

namespace orv {

TGestionnaireColonnesCours::TGestionnaireColonnesCours(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                       TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe,
                                                       const TypeDroitsColonnesCoursListe& ADroits)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionCours),
      FDroits(ADroits)
{
}

void TGestionnaireColonnesCours::ActualiserStructureInfosColonnes()
{
    // The base goes first, so the callback sees the updated structure. An empty callback is
    // skipped, as calling an empty std::function would throw.
    TGestionnaireColonnes::ActualiserStructureInfosColonnes();
    if (SurColonnesChangees)
        SurColonnesChangees();
}

void TGestionnaireColonnesCours::SelectionColonnesChange()
{
    TGestionnaireColonnes::SelectionColonnesChange();
    if (SurColonnesChangees)
        SurColonnesChangees();
}

bool TGestionnaireColonnesCours::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    // The rules work on column types, hence the lookup by name. FDroits is a copy taken at
    // construction, so later changes to the caller's rights have no effect here.
    return ColonneAutoriseeCoursListe(TBaseColonneCoursHelper::ChercherTypeColonne(AInfosColonne.NomColonne), FDroits);
}

bool TGestionnaireColonnesCours::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneObligatoireCoursListe(TBaseColonneCoursHelper::ChercherTypeColonne(AInfosColonne.NomColonne), FDroits);
}

} // namespace orv
