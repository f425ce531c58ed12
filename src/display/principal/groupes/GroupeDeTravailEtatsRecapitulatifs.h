#pragma once
// The work group "ETATS": hour counts, course summaries, occupancy and apprenticeship follow-up, in "Chocolat".

#include "display/principal/groupes/GroupeDeTravailOV.h"

namespace orv {

class IMondeArbrePrincipal;

class TGroupeDeTravailEtatsRecapitulatifs : public TGroupeDeTravailOV
{
public:
    // Builds the tabs and their displays; AContexte must outlive the work group.
    TGroupeDeTravailEtatsRecapitulatifs(TGroupesDeTravail* AParent, const QString& AID, const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
