#pragma once
// The work group "COURRIERSSMS": archives of letters and SMS sent, letter and SMS templates, in "Azur".

#include "display/principal/groupes/GroupeDeTravailOV.h"

namespace orv {

class IMondeArbrePrincipal;

class TGroupeDeTravailMessages : public TGroupeDeTravailOV
{
public:
    // Builds the tabs and their displays; AContexte must outlive the work group.
    TGroupeDeTravailMessages(TGroupesDeTravail* AParent, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
