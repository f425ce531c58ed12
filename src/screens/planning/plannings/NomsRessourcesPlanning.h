#pragma once
// TNomsRessourcesPlanning: the title of a planning row: the resource's display name in the open
// base, a student's name for a student's row.
//
// Threads: the user-interface thread only.

#include "grid/planning/NomsRessourcesGrille.h"

#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TBaseXiOV;

class TNomsRessourcesPlanning : public TObjetInterfacable, public virtual INomsRessourcesGrille
{
public:
    ORV_INTERFACES(TObjetInterfacable, INomsRessourcesGrille)
    // The base outlives the object.
    explicit TNomsRessourcesPlanning(TBaseXiOV& ABase) : FBase(ABase) {}
    QString NomRessource(const TypeRessourceEx& ARessource) const override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
