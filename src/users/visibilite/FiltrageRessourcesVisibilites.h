#pragma once
// The resource filter the partitions ask of the users layer, answered from the visibility of
// the loaded base: a resource passes when filtering is off or when it is visible (a TD part or
// an option also needs its class visible). The net base registers it while its base is open.

#include "business/partitions/PartitionRegles.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TVisibilites;

class TFiltrageRessourcesVisibilites : public TObjetInterfacable, public virtual IFiltrageRessourcesUtilisateur
{
public:
    explicit TFiltrageRessourcesVisibilites(const TVisibilites& AVisibilites) : FVisibilites(AVisibilites) {}
    ORV_INTERFACES(TObjetInterfacable, IFiltrageRessourcesUtilisateur)
    bool RessourceEstVisibleSelonFiltrage(uint32_t ANumeroRessource) override;

private:
    const TVisibilites& FVisibilites;
};

} // namespace orv
