/*
 * Fetches the civility service from a service list through the shared typed lookup.
 */
#include "storage/personnes/ServiceCivilite.h"

#include "data/acces/ServicesOV.h"

namespace orv {

IPtr<IServiceCivilite> DonnerServiceCivilite(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCivilite>(AListe);
}

} // namespace orv
