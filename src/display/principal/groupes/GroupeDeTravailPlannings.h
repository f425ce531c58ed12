#pragma once
// The work group "PLANNINGS": lists, grids and plannings of every kind of data, in "Caramel".

#include "display/principal/groupes/GroupeDeTravailOV.h"

namespace orv {

class IMondeArbrePrincipal;

class TGroupeDeTravailPlannings : public TGroupeDeTravailOV
{
public:
    // Builds the tabs and their displays; AContexte must outlive the work group.
    TGroupeDeTravailPlannings(TGroupesDeTravail* AParent, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
