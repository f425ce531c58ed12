#pragma once
// The absence-entry tab: the absence grid by month and student, the call sheet, the absence list.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletAbsenceEleve : public TOngletPrincipal
{
public:
    TOngletAbsenceEleve(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
