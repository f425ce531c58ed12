#pragma once
// The teachers' tab: list, record, grids and plannings, hour counts, apprenticeship follow-up, archives of sent letters and SMS.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletProfesseurs : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletProfesseurs(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
