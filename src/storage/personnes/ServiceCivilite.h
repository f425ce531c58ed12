#pragma once
// The civility service, as the initial civilities of a new base use it: one creation in a
// transaction of its own. The reference-data services implement it and register it in the
// base's service list under its GUID.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;

struct IServiceCivilite : virtual IInterface
{
    ORV_INTERFACE("{1D3F27D6-5E02-4659-81D2-DAAAFBF8F925}")
    // Creates a civility of that name; answers its number. Raises on failure.
    virtual uint32_t Creer(const QString& ANom) = 0;
};

IPtr<IServiceCivilite> DonnerServiceCivilite(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
