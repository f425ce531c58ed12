/*
 * Adapts plain procedures to the delegate form that the walks take.
 */
#include "business/parcours/DelegueParcours.h"

namespace orv {

TMethodeParcours ProcedureEnMethode(TProcedureParcours AProcedure)
{
    // Without this test the lambda would count as non-empty and call a null pointer.
    if (!AProcedure)
        return {};
    return [AProcedure](void* AParametre) { return AProcedure(AParametre); };
}

} // namespace orv
