#pragma once
// Where a run of the service tests takes its suites: the registries of test classes add a
// maker of their suite once, and every run builds the suite anew ("Tests des services", one
// child per maker, in the order they were added).
//
//   IPtr<TFournisseurSuitesTests> f = CreerPartage<TFournisseurSuitesTests>();
//   f->AjouterSuite([] { return Possede<TTest>(TTestSuite::DeClasse<TTestCalendriers>()); });
//   Possede<TTestSuite> suite = f->SuiteTestsServices();
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestSuite.h"

#include <functional>
#include <vector>

namespace orv {

struct IFournisseurSuitesTests : virtual IInterface
{
    ORV_INTERFACE("{AA9AD248-C48F-4A34-95FD-5206040B1DB2}")
    // The suite of the service tests, new at each call.
    virtual Possede<TTestSuite> SuiteTestsServices() = 0;
};

class TFournisseurSuitesTests : public TObjetInterfacable, public virtual IFournisseurSuitesTests
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFournisseurSuitesTests)

    void AjouterSuite(std::function<Possede<TTest>()> AFabrique);
    Possede<TTestSuite> SuiteTestsServices() override;

private:
    std::vector<std::function<Possede<TTest>()>> FFabriques;
};

} // namespace orv
