#include "services/calendrier/ResultatsCalendrier.h"

#include "core/objet/MetaInfo.h"
#include "services/calendrier/Messages.h"

namespace orv {

QString TResultatBaseAffectationCalendrierParDefaut::GetStrMessage()
{
    return servicescalendrier::MsgAffectationCalendrierParDefaut();
}

void InitialiserUnite_ResultatsCalendrier()
{
    EnregistrerClasse<TResultatBaseAffectationCalendrierParDefaut>();
}

} // namespace orv
