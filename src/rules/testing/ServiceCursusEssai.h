#pragma once
// For tests only: the base of a fake cursus service (IServiceCursus). It answers the one call the
// interface requires (AjouterModule) by doing nothing, so a test's fake overrides only the calls
// it scripts or records.
//
//   class TServiceDuplicationEssai : public test::TServiceCursusBaseEssai { ... DupliquerTableau ... };
//
// Threads: one thread, the test's.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"

#include <cstdint>

namespace orv::test {

class TServiceCursusBaseEssai : public TObjetInterfacable, public virtual IServiceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceCursus)
    void AjouterModule(uint32_t, uint32_t, uint32_t&) override {}
};

} // namespace orv::test
