#pragma once
// The courses' tab: list, unavailability grids, timetable, general planning and free-room search.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletCours : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletCours(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
