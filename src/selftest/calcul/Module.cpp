// Start-up of the calculation tests: the sites library their occupation reads, once.

#include "selftest/calcul/Module.h"

#include "business/sites/Module.h"

namespace orv {

void InitialiserModule_selftest_calcul()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_sites();
}

} // namespace orv
