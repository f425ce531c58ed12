#pragma once
// The subjects' tab: list, constraints and hour counts.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletMatieres : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletMatieres(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
