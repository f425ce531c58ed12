/*
 * Works through the host alone: the message comes first, then the refresh that removes the row.
 */
#include "screens/messagerie/modeles/ModeleDisparu.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/hote/HoteEcran.h"

namespace orv {

void SignalerModeleDisparu(IHoteEcran& AHote)
{
    AHote.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
    AHote.RafraichirAffichageCourant(true);
}

} // namespace orv
