#include "app/fichiers/ParametrageCreationBase.h"

#include "data/base/NetBase.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

namespace {

TBaseXiOV* BaseOV(TNetBase* ANetBase)
{
    return ANetBase ? dynamic_cast<TBaseXiOV*>(ANetBase->BaseXi()) : nullptr;
}

} // namespace

void TSupParametrageCreationBase::Assign(const TSupParametrageCreationBase& ASource)
{
    FJoursOuvres = ASource.FJoursOuvres;
    FPlacesParHeure = ASource.FPlacesParHeure;
    FHeuresParJour = ASource.FHeuresParJour;
}

void TSupParametrageCreationBase::CopierParametresGrilleCourante(TNetBase* ANetBase)
{
    TBaseXiOV* base = BaseOV(ANetBase);
    if (!base || !base->ParametresTemps() || !ANetBase->GetEstChargee())
        return;
    const TParametresTemps& temps = *base->ParametresTemps();
    FJoursOuvres = temps.JoursOuvres().Valeur();
    FPlacesParHeure = int(temps.PlacesParHeure());
    FHeuresParJour = int(temps.HeuresParJour());
}

void TSupParametrageCreationBase::Parametrer(TNetBase* ANetBase)
{
    TBaseXiOV* base = BaseOV(ANetBase);
    if (!base)
        return;
    if (TParametresTemps* temps = base->ParametresTemps()) {
        temps->JoursOuvres().SetValeur(FJoursOuvres);
        temps->SetPlacesParJour(uint32_t(PlacesParJour()));
        temps->SetHeuresParJour(uint32_t(FHeuresParJour));
    }
    if (TParametresParametresTaches* taches = base->ParametresTaches()) {
        taches->InitialiserSauvegardeArchivage(FNomBaseComplet);
        taches->InitialiserSauvegardeAutomatique(FNomBaseComplet);
    }
    InitialiserParametresAnnexes(BlocsParametresOV(ANetBase));
}

} // namespace orv
