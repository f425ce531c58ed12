#pragma once
// TTestServiceProvince: the service tests of provinces (IServiceProvince): creation and its
// duplicate, the name modified, an unused province deleted and one used by a student's address
// left in place.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceProvince : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceProvince, TesterCreer, TesterModifier, TesterSupprimer)

    void TesterCreer();
    void TesterModifier();
    void TesterSupprimer();
};

} // namespace orv
