// Start-up of the tabs of the main window: their resource strings.

#include "display/principal/onglets/Module.h"

#include "display/principal/onglets/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_display_principal_onglets()
{
    // Kept for the life of the process, so a second call returns without declaring anything.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the declaration, so a call made from within it would return at once.
    initialise = true;
    DeclarerResourceStringsOnglets();
}

// Neither reads nor sets the flag above, which is why it can declare the strings again when
// InitialiserModule_display_principal_onglets would return early.
void DeclarerResourceStringsOnglets()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&Onglets_RS_SaisieDesAbsences, &Onglets_RS_Parents, &Onglets_RS_GestionDesAppels,
         &Onglets_RS_SaisieAbsencesParMois, &Onglets_RS_FeuilleAppel, &Onglets_RS_AfficherFeuilleAppel,
         &Onglets_RS_ListeDesAbsences, &Onglets_RS_AfficherListeAbsences, &Onglets_RS_ListeDesParents,
         &Onglets_RS_AfficherListeParents, &Onglets_RS_CoursPresenceObligatoire, &Onglets_RS_AppelsNonFaits,
         &Onglets_RS_AfficherAppelsNonFaits, &Onglets_RS_ReleveAbsences, &Onglets_RS_AfficherReleveAbsences,
         &Onglets_RS_CoursManques, &Onglets_RS_AfficherCoursManques});
}

} // namespace orv
