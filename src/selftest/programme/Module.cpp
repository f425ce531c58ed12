// Start-up of the self-test floor as the program runs it: the program's libraries, then the
// test orders declared by class name.

#include "selftest/programme/Module.h"

#include "app/demarrage/Module.h"
#include "selftest/ordres/Module.h"

namespace orv {

void InitialiserModule_selftest_programme()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_app_demarrage();
    InitialiserModule_selftest_ordres();
}

} // namespace orv
