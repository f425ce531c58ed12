#pragma once
// The call-management tab: courses whose attendance is compulsory, calls not made.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletGestionAppels : public TOngletPrincipal
{
public:
    TOngletGestionAppels(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
