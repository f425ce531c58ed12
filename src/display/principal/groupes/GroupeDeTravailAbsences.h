#pragma once
// The work group "ABSENCES", in "Violette": shown only on a base that manages students, to users allowed to reach the absences.

#include "display/principal/groupes/GroupeDeTravailOV.h"

namespace orv {

class IMondeArbrePrincipal;

class TGroupeDeTravailAbsences : public TGroupeDeTravailOV
{
public:
    // Builds the tabs and their displays; AContexte must outlive the work group.
    TGroupeDeTravailAbsences(TGroupesDeTravail* AParent, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
