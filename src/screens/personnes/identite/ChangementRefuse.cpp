#include "screens/personnes/identite/ChangementRefuse.h"

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutException.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/identite/TextesIdentite.h"

namespace orv {

bool ChangementAccepte(IMondeIdentitePersonnes& AMonde, const TStatut& AStatut)
{
    if (AStatut)
        return true;
    // A failure always says something: the service's reason, else that it gave none.
    AMonde.Message(MessageOuSansRaison(AStatut), identite::MsgModificationImpossible());
    return false;
}

} // namespace orv
