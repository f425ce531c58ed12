#pragma once
// The time grid chosen for a new base or for the conversion of a base to another grid: the
// working days (bit 1 Monday to bit 7 Sunday), the places per hour of the time step (6, 4, 2 or
// 1 for 10, 15, 30 minutes or one hour) and the hours per day; the places per day are their
// product. The base object applies it when it creates the base in memory.
//
//   IPtr<TSupParametrageCreationBase> p = CreerPartage<TSupParametrageCreationBase>();
//   p->FPlacesParHeure = 6; p->FHeuresParJour = 24;   // 144 places a day

#include "core/objet/ObjetInterfacable.h"
#include "data/base/CycleNetBase.h"
#include "domain/temps/JourOV.h"

#include <QString>

namespace orv {

class TSupParametrageCreationBase : public TObjetInterfacable, public virtual IParametrageCreationBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametrageCreationBase)

    static constexpr int HeuresParJourMin = 2;
    static constexpr int HeuresParJourMax = 24;

    TypeEnsembleJoursOV FJoursOuvres = JoursLundiASamedi;
    int FPlacesParHeure = 2;
    int FHeuresParJour = 10;
    QString FNomBaseComplet;

    int PlacesParJour() const { return FPlacesParHeure * FHeuresParJour; }
    // The grid, not the file name.
    void Assign(const TSupParametrageCreationBase& ASource);
    // The grid of the open timetable base (nothing without one).
    void CopierParametresGrilleCourante(TNetBase* ANetBase);

    // The time grid, the scheduled saves named after the new base, then the sites, hour labels
    // and half day to their defaults.
    void Parametrer(TNetBase* ANetBase) override;
};

} // namespace orv
