/*
 * Registers the event type on the first call to Type and reuses it, so senders and receivers
 * compare equal values.
 */
#include "controls/grillemodele/MessageGrille.h"

namespace orv {

TEvenementMessageGrille::TEvenementMessageGrille(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam)
    : QEvent(Type()), FMsg(AMsg), FWParam(AWParam), FLParam(ALParam)
{
}

QEvent::Type TEvenementMessageGrille::Type()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace orv
