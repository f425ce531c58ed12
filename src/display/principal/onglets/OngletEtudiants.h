#pragma once
// The students' tab, shown only on a base that manages students: list, record, parts, timetable, courses, presence, absences and archives.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletEtudiants : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletEtudiants(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
