#pragma once
// The letter and SMS templates tab.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletCourriers : public TOngletPrincipal
{
public:
    TOngletCourriers(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
