/*
 * Keeps the raising code out of the TStatutOu template; an empty reason is replaced by the general
 * sentence before the throw.
 */
#include "platform/rtl/StatutOu.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"

namespace orv {

void LeverValeurDeEchec(const QString& AMessage)
{
    throw EInvalidOperation(AMessage.isEmpty() ? MsgEchecSansRaison() : AMessage);
}

QString MsgEchecSansValeur()
{
    return MsgEchecSansRaison();
}

} // namespace orv
