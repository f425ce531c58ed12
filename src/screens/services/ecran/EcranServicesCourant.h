#pragma once
// What the menus and the program ask of the services display, without its header's weight: is
// it shown, are rows selected, the courses of the selected rows, and the Extract menu's
// "Services" (every course again). Each answers for the services screen handed in, by default the
// display the user is on (the display engine's current display); nothing (false, no course) while there is none.

#include <cstdint>
#include <vector>

namespace orv {

class TFicheAffichageServices;

// The services screen that is the display engine's current display, or nullptr.
TFicheAffichageServices* AffichageServicesCourant();
bool AffichageServicesMontre(TFicheAffichageServices* AEcran = AffichageServicesCourant());
bool LignesServicesSelectionnees(TFicheAffichageServices* AEcran = AffichageServicesCourant());
std::vector<uint32_t> CoursDesLignesServicesSelectionnees(TFicheAffichageServices* AEcran = AffichageServicesCourant());
void ExtraireTousLesServicesAffiches(TFicheAffichageServices* AEcran = AffichageServicesCourant());

} // namespace orv
