/*
 * Finds the publication settings service in a base's service list, through the generic lookup by
 * interface type.
 */
#include "storage/publication/ServicePublicationSurInternet.h"

#include "data/acces/ServicesOV.h"

namespace orv {

IPtr<IServicePublicationSurInternet> DonnerServicePublicationSurInternet(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServicePublicationSurInternet>(AListe);
}

} // namespace orv
