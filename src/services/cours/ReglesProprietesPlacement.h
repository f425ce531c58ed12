#pragma once
// IReglesProprietesPlacement: what the course service asks before it changes the splitting mode
// or the mobility of a course: which mobilities the course may take now, and whether it may be
// given a splittability and a mobility. The rules' owner hands its own to the service
// (TServiceCours::DefinirReglesProprietesPlacement); without one every mobility is allowed and
// any change that changes something may be made. The program hands in the splitting and mobility
// rules of courses (DonnerReglesProprietesPlacementCours) when a base opens.
// Threads: the user-interface thread.

#include "business/services/MobiliteCours.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct IReglesProprietesPlacement : virtual IInterface
{
    ORV_INTERFACE("{C2F4A861-7D3B-4E59-A0C8-19E6B5D7F342}")
    virtual TypeSetMobiliteCours MobilitesAutorisees(uint32_t ACours) = 0;
    // False as well when nothing would change.
    virtual bool ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite) = 0;
};

// The rules without restriction, over the course table of the service's base.
class TServiceCours;
IPtr<IReglesProprietesPlacement> DonnerReglesProprietesPlacementParDefaut(TServiceCours& AService);
// The splitting and mobility rules of courses (business/services/ReglesFractionnementCours.h)
// over the service's base: the mobilities a course may be changed to, and whether a change of
// splitting and mobility is allowed.
IPtr<IReglesProprietesPlacement> DonnerReglesProprietesPlacementCours(TServiceCours& AService);

} // namespace orv
