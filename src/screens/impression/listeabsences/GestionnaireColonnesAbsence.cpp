#include "screens/impression/listeabsences/GestionnaireColonnesAbsence.h"

#include "presentation/colonnes/ColonnesAbsenceEleve.h"

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

bool AbsenceImprimable(const QString& ANomColonne)
{
    return TColonneAbsenceEleveHelper::ChercherTypeColonne(ANomColonne) != CA::ColAbsenceEleveBidon;
}

bool AbsenceObligatoire(const QString& ANomColonne)
{
    const CA colonne = TColonneAbsenceEleveHelper::ChercherTypeColonne(ANomColonne);
    return colonne == CA::ColAbsenceEleveEtudiant || colonne == CA::ColAbsenceEleveDateEtHeure;
}

} // namespace

TGestionnaireColonnesAbsence::TGestionnaireColonnesAbsence(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                           TSXSkinTransfert* AOzmSelection,
                                                           TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
                                     TypeEnumereListe::ListeImpressionAbsenceEleve,
                                     {AbsenceImprimable,
                                      AbsenceObligatoire})
{
}

} // namespace orv
