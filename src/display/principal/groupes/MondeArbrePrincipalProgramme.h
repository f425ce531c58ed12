#pragma once
// The main tree's context as the program gives it: the switches of the base it is handed (the
// one the program has open, read at each question), the connected user's functional rights, the
// edition's booking-request switch and the debug options.

#include "display/principal/onglets/MondeArbrePrincipal.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;

class TMondeArbrePrincipalProgramme : public IMondeArbrePrincipal
{
public:
    // ABase: the open base (empty or null: none, every switch off).
    explicit TMondeArbrePrincipalProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}

    bool GestionParEleves() const override;
    bool ModulesEtCursusActives() const override;
    bool CFAActive() const override;
    bool Droit(TypeDroitArbre ADroit) const override;
    // The edition's switch, or the debug option that shows requests on a single workstation.
    bool GestionDemandeReservation() const override;
    bool AncienneGrilleVisible() const override;

private:
    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
