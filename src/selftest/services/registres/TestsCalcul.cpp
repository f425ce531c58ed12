/*
 * Builds a new suite at each call, holding one child suite made from TTestRechercheSalles, and
 * hands it to the caller.
 */
#include "selftest/services/registres/TestsCalcul.h"

#include "selftest/cadre/TestSuite.h"
#include "selftest/calcul/TestRechercheSalles.h"

namespace orv {

Possede<TTestSuite> TTestsCalcul::GetTests()
{
    Possede<TTestSuite> suite = FairePossede<TTestSuite>(QStringLiteral("TTestsCalcul"));
    suite->AddTest(TTestSuite::DeClasse<TTestRechercheSalles>());
    return suite;
}

} // namespace orv
