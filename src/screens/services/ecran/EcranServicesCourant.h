#pragma once
// What the menus and the program ask of the services display, without its header's weight: is
// it shown, are rows selected, the courses of the selected rows, and the Extract menu's
// "Services" (every course again). Each answers for the services display the user is on, the
// current display of the display engine; nothing (false, no course) while there is none.

#include <cstdint>
#include <vector>

namespace orv {

class TFicheAffichageServices;

// The services screen that is the display engine's current display, or nullptr.
TFicheAffichageServices* AffichageServicesCourant();
bool AffichageServicesMontre();
bool LignesServicesSelectionnees();
std::vector<uint32_t> CoursDesLignesServicesSelectionnees();
void ExtraireTousLesServicesAffiches();

} // namespace orv
