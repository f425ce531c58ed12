#pragma once
// The work group "PLANNINGS": lists, grids and plannings of every kind of data, in "Caramel".

#include "display/principal/groupes/GroupeDeTravailOV.h"

namespace orv {

class IContexteArbrePrincipal;

class TGroupeDeTravailPlannings : public TGroupeDeTravailOV
{
public:
    // Builds the tabs and their displays; AContexte must outlive the work group.
    TGroupeDeTravailPlannings(TGroupesDeTravail* AParent, const QString& AID, const IContexteArbrePrincipal& AContexte);
};

} // namespace orv
