#pragma once
// The main tree's context as the program gives it: the switches of the open base, the
// connected user's functional rights, the edition's booking-request switch and the debug
// options.

#include "display/principal/onglets/MondeArbrePrincipal.h"

namespace orv {

class TMondeArbrePrincipalProgramme : public IMondeArbrePrincipal
{
public:
    bool GestionParEleves() const override;
    bool ModulesEtCursusActives() const override;
    bool CFAActive() const override;
    bool Droit(TypeDroitArbre ADroit) const override;
    // The edition's switch, or the debug option that shows requests on a single workstation.
    bool GestionDemandeReservation() const override;
    bool AncienneGrilleVisible() const override;
};

} // namespace orv
