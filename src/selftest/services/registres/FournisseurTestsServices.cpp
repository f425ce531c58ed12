/*
 * Builds a new suite from the registry per call, missing-test display off.
 */
#include "selftest/services/registres/FournisseurTestsServices.h"

#include "selftest/services/registres/TestsServices.h"

namespace orv {

Possede<TTestSuite> TFournisseurTestsServices::SuiteTestsServices()
{
    return TTestsServices::GetTests(false);
}

} // namespace orv
