#pragma once
// Test helper: the base switches, rights and program switches of the main tree, set by hand;
// it counts the rights asked so a test can tell a right was not asked.

#include "display/principal/onglets/MondeArbrePrincipal.h"

#include <set>

namespace orv::test {

class TMondeArbreFactice : public IMondeArbrePrincipal
{
public:
    // Every right, a base that manages students with every switch on.
    TMondeArbreFactice()
    {
        for (int d = 0; d <= int(TypeDroitArbre::AutoriserAccesAbsences); ++d)
            Droits.insert(TypeDroitArbre(d));
    }

    bool Eleves = true;
    bool Modules = true;
    bool CFA = true;
    bool Demandes = false;
    bool AncienneGrille = false;
    std::set<TypeDroitArbre> Droits;
    mutable int DroitsDemandes = 0;

    bool GestionParEleves() const override { return Eleves; }
    bool ModulesEtCursusActives() const override { return Modules; }
    bool CFAActive() const override { return CFA; }
    bool Droit(TypeDroitArbre ADroit) const override
    {
        ++DroitsDemandes;
        return Droits.count(ADroit) > 0;
    }
    bool GestionDemandeReservation() const override { return Demandes; }
    bool AncienneGrilleVisible() const override { return AncienneGrille; }
};

} // namespace orv::test
