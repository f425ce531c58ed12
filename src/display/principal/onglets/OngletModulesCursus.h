#pragma once
// The modules and cursus tab, shown only while modules and cursus are switched on in the base.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletModulesCursus : public TOngletPrincipal
{
public:
    TOngletModulesCursus(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
