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

// The meta-classes of the classes of ResultatsCalendrier.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBaseAffectationCalendrierParDefaut, TResultatBase)

} // namespace orv
