// Start-up of the registries of the built-in tests: the modules of the suites they hold, once.

#include "selftest/services/registres/Module.h"

#include "selftest/calcul/Module.h"

namespace orv {

void InitialiserModule_selftest_services_registres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_selftest_calcul();
}

} // namespace orv
