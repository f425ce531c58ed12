#pragma once
// TSites: the sites object over the open base of rank 0. It keeps two references, to the site
// table and to the travel-time table, which the globals manager keeps pointing at the tables of
// the base of rank 0 (none when no base is open), and reads the durations on that base's grid.
//
// InitialiserModule_business_sites installs it as the factory of the base layer's sites object
// (DonnerSites, timetable/base/Sites.h).
//
// Used from the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "timetable/base/Sites.h"

namespace orv {

class TSites : public TObjetInterfacable, public virtual ISites
{
public:
    TSites() = default;
    ORV_INTERFACES(TObjetInterfacable, ISites)

    void AjouterGlobalesAGerer(TMajGlobalesTablesXi& AMajGlobalesTablesXi) override;
    TXiSite* TableSite() override { return FTableSite; }
    TXiTrajetSite* TableTrajetSite() override { return FTableTrajetSite; }
    int32_t GetDureeTrajet(uint32_t ANumeroTrajetSite) override;
    QString GetNomSiteA(uint32_t ANumeroTrajetSite) override;
    QString GetNomSiteB(uint32_t ANumeroTrajetSite) override;
    // Minutes become places at the open base's places per hour, rounded up.
    TypeDureeTrajetSite GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) override;
    bool BaseContientSiteLointain() override;

private:
    TXiSite* FTableSite = nullptr;
    TXiTrajetSite* FTableTrajetSite = nullptr;
};

} // namespace orv
