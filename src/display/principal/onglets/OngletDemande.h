#pragma once
// The booking requests' tab, shown only while booking-request management is on.

#include "display/principal/onglets/OngletPrincipal.h"

namespace orv {

class TOngletDemande : public TOngletPrincipal
{
public:
    // Builds the displays of the keys of AEnsemble that the tab knows.
    TOngletDemande(TOnglets* ACollection, const TEnsembleCles& AEnsemble, const QString& AID,
       const IMondeArbrePrincipal& AContexte);
};

} // namespace orv
