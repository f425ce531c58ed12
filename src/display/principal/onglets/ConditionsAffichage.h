#pragma once
// The visibility conditions of the main tree's tabs and displays. In a conjunction with a base
// switch the right is asked only when the switch is on.

#include "display/principal/onglets/MondeArbrePrincipal.h"
#include "display/principal/onglets/OngletPrincipal.h"

namespace orv::conditions {

inline TConditionAffichage Droit(TypeDroitArbre ADroit)
{
    return [ADroit](const IMondeArbrePrincipal& c) { return c.Droit(ADroit); };
}

inline TConditionAffichage GestionParEleves()
{
    return [](const IMondeArbrePrincipal& c) { return c.GestionParEleves(); };
}

inline TConditionAffichage ModulesEtCursusActives()
{
    return [](const IMondeArbrePrincipal& c) { return c.ModulesEtCursusActives(); };
}

inline TConditionAffichage CFAEtOccupation()
{
    return [](const IMondeArbrePrincipal& c) {
        return c.CFAActive() && c.Droit(TypeDroitArbre::EnseignantsOccConsult);
    };
}

inline TConditionAffichage ImpressionsOuMails()
{
    return [](const IMondeArbrePrincipal& c) {
        return c.Droit(TypeDroitArbre::ActivationImpressions) || c.Droit(TypeDroitArbre::ActivationEnvoiMails);
    };
}

inline TConditionAffichage GestionDemandeReservation()
{
    return [](const IMondeArbrePrincipal& c) { return c.GestionDemandeReservation(); };
}

} // namespace orv::conditions
