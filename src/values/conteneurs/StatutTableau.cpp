/*
 * Turns the result of an array operation into a status, leaving the wording of a refusal to
 * StatutDeRefus.
 */
#include "values/conteneurs/StatutTableau.h"

#include "core/serialisation/StatutResultat.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

TStatut StatutDeTableau(IResultat* AResultat, const QString& AParDefaut)
{
    if (!AResultat)
        return TStatut::Succes();
    const IPtr<IResultatOperationTableau> compte = Supports<IResultatOperationTableau>(AResultat);
    // An account that holds cancellations but no failure passes as a success.
    const bool refus = AResultat->GetEstUneErreur() || (compte && compte->NombreEchecs() > 0);
    return refus ? StatutDeRefus(*AResultat, AParDefaut) : TStatut::Succes();
}

} // namespace orv
