/*
 * Tells whether a caught exception carries a result that is a cancellation and not an error;
 * ExecuterEtape then counts the step as a success.
 */
#include "services/cursus/BoucleTableau.h"

#include "core/serialisation/Resultat.h"

namespace orv {

bool EstAbandonSansErreur(Exception& AException)
{
    auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(&AException);
    const IPtr<IResultat> resultat = avecResultat ? avecResultat->GetResultat() : IPtr<IResultat>();
    return resultat && resultat->GetEstAnnulation() && !resultat->GetEstUneErreur();
}

} // namespace orv
