/*
 * Passes the weekly information its usual arguments and keeps the session by address, not by copy,
 * so that grids built on this object reach that same session through Environnement() when they
 * write.
 */
#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"

namespace orv {

TInfoCommuneGrilleCoursIndispoHebdo::TInfoCommuneGrilleCoursIndispoHebdo(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                                         IPreferencesGrilleCours* APreferences,
                                                                         TParametresUtilisateur* AParametres,
                                                                         IMondeGrilleIndispo& AEnvironnement)
    : TInfoCommuneGrilleCoursHebdo(AXiB, AAbonnes, APreferences, AParametres), FEnvironnement(&AEnvironnement)
{
}

} // namespace orv
