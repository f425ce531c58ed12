#include "runtime/application/ChangementApplication.h"

#include "core/objet/Immortel.h"

namespace orv {

TMulticastEvent<TParameterlessEvent>& DonnerEvenementChangementApplication()
{
    // Handlers may still be removed while the program ends: the event outlives static destruction.
    static TImmortel<TMulticastEvent<TParameterlessEvent>> evenement;
    return *evenement;
}

} // namespace orv
