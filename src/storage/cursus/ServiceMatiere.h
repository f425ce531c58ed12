#pragma once
// The subjects service, as the blank subject of a new base uses it: one creation in a
// transaction of its own. The reference-data services implement it and register it in the
// base's service list under its GUID.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;

struct IServiceMatiere : virtual IInterface
{
    ORV_INTERFACE("{7303B71A-865C-4A87-B374-EBB93FB34560}")
    // Creates a subject initialised by its table, with that label and code; answers its number.
    // Raises on failure.
    virtual uint32_t Creer(const QString& ALibelle, const QString& ACodeMatiere) = 0;
};

IPtr<IServiceMatiere> DonnerServiceMatiere(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
