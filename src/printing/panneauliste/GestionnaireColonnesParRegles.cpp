/*
 * Answers the base manager's two column questions from the catalogue name alone, through the same
 * public by-name methods other callers can use.
 */
#include "printing/panneauliste/GestionnaireColonnesParRegles.h"

#include <utility>

namespace orv {

// The base is built before FRegles, so its constructor cannot reach these rules. An empty rule
// would make std::function throw std::bad_function_call when asked.
TGestionnaireColonnesParRegles::TGestionnaireColonnesParRegles(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                               TSXSkinTransfert* AOzmSelection,
                                                               TSXSkinListeParametrable* AListe,
                                                               TypeEnumereListe AListeEnumere, TReglesColonnes ARegles)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, AListeEnumere), FRegles(std::move(ARegles))
{
}

bool TGestionnaireColonnesParRegles::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesParRegles::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return Obligatoire(AInfosColonne.NomColonne);
}

} // namespace orv
