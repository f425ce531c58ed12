#pragma once
// The connected user as the course sheet's edit commands ask about him: the connection's
// authorisation to modify, the protections of courses and resources for him, his functional
// rights over rooms and room requests, his copy in the open base, and the widening of his display
// weeks through the week editor of the course operations (which also moves the main window's
// week rows and refreshes the extraction). Between bases nothing is protected and no copy is
// known.
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TAccesCommandesFicheProgramme : public IAccesCommandesFiche
{
public:
    // ABase: the open base (null between bases); AChangerDomaineAffichage: the display weeks
    // become these (the course operations' week editor in the program).
    TAccesCommandesFicheProgramme(std::function<TBaseXiOV*()> ABase,
                                  std::function<void(const TypeDomaine&)> AChangerDomaineAffichage)
        : FBase(std::move(ABase)), FChangerDomaineAffichage(std::move(AChangerDomaineAffichage))
    {
    }

    bool ModificationsAutorisees() const override;
    bool CoursProtege(uint32_t ACours) const override;
    bool RessourceProtegee(uint32_t ARessource) const override;
    bool DroitAccesSallesDesCoursProteges() const override;
    bool DroitCreationDemande() const override;
    bool DroitCreationDemandeSiSalleOccupee() const override;
    bool DemandeModifiable(uint32_t ADemande) const override;
    uint32_t NumeroCopieUtilisateur() const override;
    void EtendreDomaineAffichage(const TypeDomaine& ASemaines) override;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
    std::function<void(const TypeDomaine&)> FChangerDomaineAffichage;
};

} // namespace orv
