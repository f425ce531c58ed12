/*
 * Plugs the two column rules of the compulsory-call list into a manager driven by rules. Each rule
 * is a free function that turns a column name into its type and asks the shared predicate.
 */
#include "screens/impression/listecours/GestionnaireColonnesCoursObligatoire.h"

#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listecours/CoursObligatoires.h"

namespace orv {

namespace {

// The dialog tests the same predicate when it fills its lines, so a change to it affects both the
// columns offered and those printed.
bool CoursObligatoireImprimable(const QString& ANomColonne)
{
    return ColonneAutoriseeCoursObligatoire(TBaseColonneCoursHelper::ChercherTypeColonne(ANomColonne));
}

bool CoursObligatoireObligatoire(const QString& ANomColonne)
{
    return ColonneObligatoireCoursObligatoire(TBaseColonneCoursHelper::ChercherTypeColonne(ANomColonne));
}

} // namespace

// The order of the two rules matters: permitted first, required second. They share one signature,
// so the compiler would not notice a swap.
TGestionnaireColonnesCoursObligatoire::TGestionnaireColonnesCoursObligatoire(TCatalogueColonnes& ACatalogue,
                                                                             TTrisImpression& ATris,
                                                                             TSXSkinTransfert* AOzmSelection,
                                                                             TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
                                     TypeEnumereListe::ListeImpressionCoursPourAbsences,
                                     {CoursObligatoireImprimable,
                                      CoursObligatoireObligatoire})
{
}

} // namespace orv
