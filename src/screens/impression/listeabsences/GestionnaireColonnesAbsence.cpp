#include "screens/impression/listeabsences/GestionnaireColonnesAbsence.h"

#include "presentation/colonnes/ColonnesAbsenceEleve.h"

namespace orv {

using CA = TypeColonneAbsenceEleve;

TGestionnaireColonnesAbsence::TGestionnaireColonnesAbsence(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                           TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionAbsenceEleve)
{
}

bool TGestionnaireColonnesAbsence::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return TColonneAbsenceEleveHelper::ChercherTypeColonne(AInfosColonne.NomColonne) != CA::ColAbsenceEleveBidon;
}

bool TGestionnaireColonnesAbsence::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    const CA colonne = TColonneAbsenceEleveHelper::ChercherTypeColonne(AInfosColonne.NomColonne);
    return colonne == CA::ColAbsenceEleveEtudiant || colonne == CA::ColAbsenceEleveDateEtHeure;
}

} // namespace orv
