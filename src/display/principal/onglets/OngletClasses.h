#pragma once
// The promotions' tab: list, parts, grids and plannings, courses, hour counts, teaching team, contributions, students, links and subject labels.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletClasses : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletClasses(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
