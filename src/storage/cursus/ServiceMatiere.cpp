/*
 * Looks up the subjects service in a service list through the generic DonnerServiceOV.
 */
#include "storage/cursus/ServiceMatiere.h"

#include "data/acces/ServicesOV.h"

namespace orv {

IPtr<IServiceMatiere> DonnerServiceMatiere(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceMatiere>(AListe);
}

} // namespace orv
