#pragma once
// The sites object: the process-wide reader of the open base's sites and travel times (the
// duration between two sites as places, days or weeks of the grid, whether the base holds a
// distant site). It follows the base of rank 0 through the globals manager
// (TMajGlobalesTablesXiOV calls its AjouterGlobalesAGerer).
//
// Declared here, made by the business layer, which installs its factory at start-up
// (business/sites); without a factory there is no sites object:
//
//   DefinirFabriqueSites([] { return IPtr<ISites>(CreerPartage<TSites>()); });
//   IPtr<ISites> s = DonnerSites();          // made at the first call, then the same one
//   TypeDureeTrajetSite d = s->GetDureeTrajetEntreSites(1, 2);
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "core/objet/IPtr.h"
#include "timetable/tables/DureeTrajetSite.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TMajGlobalesTablesXi;
class TXiSite;
class TXiTrajetSite;

struct ISites : virtual IInterface
{
    ORV_INTERFACE("{96FBE374-ECEC-417A-A4ED-3AC9D904FD89}")
    // Registers the object's references to the site table and to the travel-time table, each
    // with its table class, so that they follow the base of rank 0.
    virtual void AjouterGlobalesAGerer(TMajGlobalesTablesXi& AMajGlobalesTablesXi) = 0;
    // The tables of the open base; none when no base is open.
    virtual TXiSite* TableSite() = 0;
    virtual TXiTrajetSite* TableTrajetSite() = 0;
    // The stored duration of a travel-time entry; 0 for no entry.
    virtual int32_t GetDureeTrajet(uint32_t ANumeroTrajetSite) = 0;
    // The names of the departure and arrival sites of an entry; empty for no entry.
    virtual QString GetNomSiteA(uint32_t ANumeroTrajetSite) = 0;
    virtual QString GetNomSiteB(uint32_t ANumeroTrajetSite) = 0;
    // The duration from the departure site to the arrival site on the open base's grid;
    // cDureeAucune when no entry joins them in that direction, or when no base is open.
    virtual TypeDureeTrajetSite GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee) = 0;
    // Whether one entry at least has a negative duration (a distant site).
    virtual bool BaseContientSiteLointain() = 0;
};

using TFabriqueSites = std::function<IPtr<ISites>()>;

// Installs the factory of the sites object (none: no sites object).
void DefinirFabriqueSites(TFabriqueSites AFabrique);
// The process-wide sites object, made by the factory at the first call; none without factory.
IPtr<ISites> DonnerSites();
// Releases the sites object (program end, tests); the next DonnerSites makes a new one.
void LibererSites();

} // namespace orv
