/*
 * Stores suite makers and calls them again for each request, so runs share no test objects; empty
 * makers are not stored and null suites are skipped.
 */
#include "selftest/services/FournisseurSuitesTests.h"

namespace orv {

void TFournisseurSuitesTests::AjouterSuite(std::function<Possede<TTest>()> AFabrique)
{
    if (AFabrique)
        FFabriques.push_back(std::move(AFabrique));
}

Possede<TTestSuite> TFournisseurSuitesTests::SuiteTestsServices()
{
    Possede<TTestSuite> racine = FairePossede<TTestSuite>(QStringLiteral("Tests des services"));
    for (const auto& fabrique : FFabriques)
        if (Possede<TTest> suite = fabrique())
            racine->AddTest(std::move(suite));
    return racine;
}

} // namespace orv
