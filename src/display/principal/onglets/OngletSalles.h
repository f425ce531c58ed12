#pragma once
// The rooms' tab: list, grids and plannings, occupancy, teaching team, room groups, free-room search and hour counts.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletSalles : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletSalles(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
