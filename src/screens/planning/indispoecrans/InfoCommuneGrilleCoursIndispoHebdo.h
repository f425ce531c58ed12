#pragma once
// TInfoCommuneGrilleCoursIndispoHebdo: what the weekly unavailability grids of a display share:
// the weekly grids' information, with the session the painted changes are stored through.
//
//   TInfoCommuneGrilleCoursIndispoHebdo commune(base, abonnes, nullptr, &parametres, monde);
//   TInfoGrilleCoursEmploiIndispoHebdo g(&commune);
//
// Threads: the user-interface thread only.

#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"

namespace orv {

class IMondeGrilleIndispo;

class TInfoCommuneGrilleCoursIndispoHebdo : public TInfoCommuneGrilleCoursHebdo
{
public:
    // AEnvironnement outlives the object.
    TInfoCommuneGrilleCoursIndispoHebdo(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                                        TParametresUtilisateur* AParametres, IMondeGrilleIndispo& AEnvironnement);

    // A painted change was stored; nothing to do here.
    virtual void NotifierCommitIndispo() {}
    IMondeGrilleIndispo& Environnement() const { return *FEnvironnement; }

private:
    IMondeGrilleIndispo* FEnvironnement;
};

} // namespace orv
