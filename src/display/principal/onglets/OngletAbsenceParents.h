#pragma once
// The parents' tab of the absences; its name is the text its resource string had when it was built.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletAbsenceParents : public TOngletPrincipal
{
public:
    TOngletAbsenceParents(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
