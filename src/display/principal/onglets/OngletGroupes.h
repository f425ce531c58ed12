#pragma once
// The groups' tab: list, components, grids, courses and students.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletGroupes : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletGroupes(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
