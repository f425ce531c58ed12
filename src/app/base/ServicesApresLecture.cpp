/*
 * Gives the default removal of an empty cursus contribution, done through the base's own service
 * list.
 */
#include "app/base/ServicesApresLecture.h"

#include "data/acces/ServicesCursus.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void IServicesApresLecture::EnleverApportCursusVide(TBaseXiOV& ABase, uint32_t AApport)
{
    const TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
    // Both services are checked first, so that personalisations are not removed when the
    // contribution could not be.
    if (!liste || !liste->ProxyRecense(IServiceRessourceCursus::IID) || !liste->ProxyRecense(IServiceMatiereCursus::IID))
        return;
    (void)DonnerServiceRessourceCursus(liste)->EnleverToutesLesPersonnalisationsDApportCursus(
        AApport, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    DonnerServiceMatiereCursus(liste)->EnleverApportCursus(AApport);
}

} // namespace orv
