/*
 * Leaves the total untouched for no error; otherwise the error adds itself to it.
 */
#include "core/serialisation/CollecteErreur.h"

namespace orv {

void CollecterErreur(const IPtr<IErreur>& AErreur, IPtr<IErreur>& ACumul, const QString& AContexte)
{
    if (AErreur)
        AErreur->AjouterDansErreur(ACumul, AContexte);
}

} // namespace orv
