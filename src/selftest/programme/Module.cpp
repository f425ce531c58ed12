// Start-up of the self-test floor as the program runs it: the program's libraries, the test
// orders and the empty test base's orders declared by class name, the seeds of the tests that failed last (written back as
// the application ends), and the mail-template service's operations without a test sent to the
// debugger's output.

#include "selftest/programme/Module.h"

#include "app/demarrage/Module.h"
#include "selftest/basevide/Module.h"
#include "selftest/cadre/FichierGrainesTests.h"
#include "selftest/ordres/Module.h"
#include "selftest/referentiel/DescripteursServicesReferentiel.h"
#include "selftest/services/registres/Module.h"

namespace orv {

void InitialiserModule_selftest_programme()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_app_demarrage();
    InitialiserModule_selftest_ordres();
    InitialiserModule_selftest_basevide();
    InitialiserModule_selftest_services_registres();
    ChargerGrainesTests();
    SignalerTestsManquantsDemarrage();
}

} // namespace orv
