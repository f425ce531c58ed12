/*
 * Finds the letter-template and SMS-template services in a base's service list, the interface type
 * given to DonnerServiceOV selecting which one.
 */
#include "storage/messages/ServicesMessages.h"

#include "data/acces/ServicesOV.h"

namespace orv {

IPtr<IServiceLettreTypeOV> DonnerServiceLettreTypeOV(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceLettreTypeOV>(AListe);
}

IPtr<IServiceSMSTypeOV> DonnerServiceSMSTypeOV(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceSMSTypeOV>(AListe);
}

} // namespace orv
