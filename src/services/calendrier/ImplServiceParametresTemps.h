#pragma once
// TServiceParametresTemps: the first date of the school year, the locked weeks and their
// automatic closing, over the base's time grid.
//
//   DonnerServiceParametresTemps(base->ListeProxies())->CloturerLesSemainesEcoulees();
//
// A new first date is a cascade: the locked weeks emptied, the public holidays and the students'
// memberships cut to the new year, every booking request deleted (through the holiday, student
// and booking services of the base's list). It runs in one transaction: any failure rolls every
// step back and is raised, so a half-moved year never stays. The current first date changes
// nothing. The closing reads today from the clock handed in (the local clock by default).
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

#include <functional>

namespace orv {

class TDateTime;
class TParametresTemps;

class TServiceParametresTemps : public TServiceOV, public virtual IServiceParametresTemps
{
public:
    using TypeHorloge = std::function<TDateTime()>;

    // AHorloge: today for CloturerLesSemainesEcoulees; none for the local clock.
    TServiceParametresTemps(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                            TypeHorloge AHorloge = {});
    ORV_INTERFACES(TServiceOV, IServiceParametresTemps)

    void ModifierPremiereDate(const TDateTime& ADate) override;
    void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) override;
    void ModifierClotureAutomatique(bool AClotureAutomatique) override;
    void CloturerLesSemainesEcoulees() override;

protected:
    void DefinirProxies() override;

private:
    // The base's time grid; a base without one is a wrong context.
    TParametresTemps* Temps() const;
    // Deletes every booking request of the base; a refusal is raised.
    void SupprimerToutesLesDemandes();

    TypeHorloge FHorloge;
};

} // namespace orv
