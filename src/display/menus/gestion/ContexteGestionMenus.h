#pragma once
// Everything the menu commands of this library hand their work to, by area. The start-up fills
// it with the program's; tests fill the entries they spy on. An empty entry shows that the
// command is not available on this system.

#include "display/menus/gestion/CommandesEchanges.h"
#include "display/menus/gestion/CommandesIdentifiants.h"
#include "display/menus/gestion/CommandesPlacement.h"
#include "display/menus/gestion/CommandesPublipostage.h"
#include "display/menus/gestion/CommandesVerification.h"
#include "display/menus/gestion/MondeMenus.h"

namespace orv {

struct TContexteGestionMenus
{
    TMondeMenus Monde;
    TPlacementMenus Placement;
    TIdentifiantsMenus Identifiants;
    TPublipostageMenus Publipostage;
    TEchangesMenus Echanges;
    TVerificationMenus Verification;
};

} // namespace orv
