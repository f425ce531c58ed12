#include "business/effectifs/OuvertureFermetureBase.h"

#include "core/objet/Immortel.h"

namespace orv {

TMulticastEvent<TNotifOpenCloseBaseXi>& DonnerEvenementOuvertureFermetureBase()
{
    // Handlers may still be removed while the program ends: the event outlives static destruction.
    static TImmortel<TMulticastEvent<TNotifOpenCloseBaseXi>> evenement;
    return *evenement;
}

} // namespace orv
