#include "business/sites/Sites.h"

#include "data/basexi/MajGlobalesTablesXi.h"
#include "domain/referentiel/Site.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/TrajetSite.h"

#include <span>

namespace orv {

void TSites::AjouterGlobalesAGerer(TMajGlobalesTablesXi& AMajGlobalesTablesXi)
{
    // One slot each: only the base of rank 0 writes them.
    AMajGlobalesTablesXi.AjouterObjetXi<TXiSite>(std::span<TXiSite*>(&FTableSite, 1));
    AMajGlobalesTablesXi.AjouterObjetXi<TXiTrajetSite>(std::span<TXiTrajetSite*>(&FTableTrajetSite, 1));
}

int32_t TSites::GetDureeTrajet(uint32_t ANumeroTrajetSite)
{
    return FTableTrajetSite ? FTableTrajetSite->DureeTrajetSite(ANumeroTrajetSite) : 0;
}

QString TSites::GetNomSiteA(uint32_t ANumeroTrajetSite)
{
    if (!FTableTrajetSite || !FTableSite)
        return QString();
    return FTableSite->GetNom(FTableTrajetSite->NumeroSiteATrajetSite(ANumeroTrajetSite));
}

QString TSites::GetNomSiteB(uint32_t ANumeroTrajetSite)
{
    if (!FTableTrajetSite || !FTableSite)
        return QString();
    return FTableSite->GetNom(FTableTrajetSite->NumeroSiteBTrajetSite(ANumeroTrajetSite));
}

TypeDureeTrajetSite TSites::GetDureeTrajetEntreSites(uint32_t ASiteDepart, uint32_t ASiteArrivee)
{
    if (!FTableTrajetSite)
        return {};
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    const TParametresTemps* temps = base ? base->ParametresTemps() : nullptr;
    const int32_t placesParHeure = temps && temps->PlacesParHeureValides() ? int32_t(temps->PlacesParHeure()) : 0;
    return DureeTrajetEntreSites(*FTableTrajetSite, ASiteDepart, ASiteArrivee, placesParHeure);
}

bool TSites::BaseContientSiteLointain()
{
    return FTableTrajetSite && ContientSiteDistant(*FTableTrajetSite);
}

} // namespace orv
