/*
 * Holds at most one published base and points the local party's serialisation context at it:
 * loading a base of rank 0 publishes it, closing that base withdraws it.
 */
#include "data/base/InstanciateurBase.h"

#include "data/base/ContexteSerialisationNetBase.h"
#include "data/base/Messages.h"
#include "data/reseau/Interlocuteur.h"
#include "platform/rtl/Exception.h"

namespace orv {

INetBase* TCustomInstanciateurBase::GetNetBasePubliee()
{
    if (!FNetBasePubliee)
        throw EInvalidOperation(base::MsgAucuneBasePubliee);
    return FNetBasePubliee;
}

void TCustomInstanciateurBase::SetNetBasePubliee(INetBase* ANetBase)
{
    // Null, or an object that is not a TNetBase, gives null here and so unpublishes.
    auto* netBase = dynamic_cast<TNetBase*>(ANetBase);
    if (netBase == FNetBasePubliee)
        return;
    // To change bases, publish null first. The refusal comes before the context is touched, so the
    // first base stays published.
    if (netBase && FNetBasePubliee)
        throw EInvalidOperation(base::MsgDeuxBasesPubliees);
    if (TInterlocuteur* local = GetInterlocuteurLocal()) {
        if (netBase)
            local->SetContexteSerialisation(CreerPartage<TContexteSerialisationNetBase>(netBase).get());
        else
            local->SetContexteSerialisation(nullptr);
    }
    FNetBasePubliee = netBase;
}

void TCustomInstanciateurBase::SurChargementDepuisStream(TNetBase* ANetBase)
{
    if (ANetBase && ANetBase->RangBase() == 0)
        SetNetBasePubliee(ANetBase);
}

void TCustomInstanciateurBase::SurFermetureBase(TNetBase* ANetBase)
{
    if (ANetBase && ANetBase == FNetBasePubliee)
        SetNetBasePubliee(nullptr);
}

} // namespace orv
