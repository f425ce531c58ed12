/*
 * Shows an information box with an OK button, the fallback of ExecuterOuSignaler for an empty
 * action.
 */
#include "display/menus/gestion/MondeMenus.h"

#include "controls/socle/MessageOzm.h"

namespace orv {

void SignalerCommandeIndisponible()
{
    OzmMessage(true, QStringLiteral("Cette commande n'est pas disponible sur ce système."), QString(),
               TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace orv
