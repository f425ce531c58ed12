/*
 * Asks the open base's service to synchronise its copies, and returns without a word when the
 * callback, the service list or the service is absent.
 */
#include "app/administration/internal/SynchronisationCopies.h"

#include "app/administration/ContexteAdministrationUtilisateurs.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

#include <exception>

namespace orv {

void SynchroniserCopiesBaseOuverte(const TContexteAdministrationUtilisateurs& AContexte)
{
    // Standard exceptions stop here, so a failed synchronisation does not prevent the caller from
    // leaving its screen.
    try {
        TListeProxiesServicesInvocables* services = AContexte.ServicesBaseOuverte ? AContexte.ServicesBaseOuverte() : nullptr;
        if (!services)
            return;
        if (IPtr<IServiceAdministreUtilisateur> s = DonnerServiceAdministreUtilisateur(services)) {
            TypeVersion version = AContexte.VersionProgramme ? AContexte.VersionProgramme() : TypeVersion();
            s->Synchroniser(version);
        }
    } catch (const std::exception&) {
        // The copies are brought in line again at the next opening of the base.
    }
}

} // namespace orv
