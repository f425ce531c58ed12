/*
 * Turns the deletion of a user or group copy into a yes or no: true when the service's Supprimer
 * returns, false when it raises an Exception. The reason is dropped, so callers learn only that
 * the deletion failed.
 */
#include "services/copiesutilisateurs/OperationsCopiesUtilisateurs.h"

#include "platform/rtl/Exception.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

namespace orv {

bool SupprimerCopieGroupeUtilisateur(const TListeProxiesServicesInvocables* AListe, uint32_t ANumeroCopieGroupe)
{
    try {
        DonnerServiceCopieGroupeUtilisateur(AListe)->Supprimer(ANumeroCopieGroupe);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool SupprimerCopieUtilisateur(const TListeProxiesServicesInvocables* AListe, uint32_t ANumeroCopieUtilisateur)
{
    try {
        DonnerServiceCopieUtilisateur(AListe)->Supprimer(ANumeroCopieUtilisateur);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace orv
