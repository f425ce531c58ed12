#pragma once
// The parents' tab of the letters: archives of the letters and SMS sent to parents.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletParents : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletParents(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
