#pragma once
// TFournisseurTestsServices: the provider of the service-test runs over the registry: each run
// gets a new suite "TTestsServices" of the 27 classes, without the report of missing tests (the
// menu's and the unattended run's way).
//
//   IPtr<IFournisseurSuitesTests> f(CreerPartage<TFournisseurTestsServices>().get());
//
// Threads: the user-interface thread only.

#include "selftest/services/FournisseurSuitesTests.h"

namespace orv {

class TFournisseurTestsServices : public TObjetInterfacable, public virtual IFournisseurSuitesTests
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFournisseurSuitesTests)

    Possede<TTestSuite> SuiteTestsServices() override;
};

} // namespace orv
