#pragma once
// TTestServiceMailType: the service tests of mail templates (IServiceMailTypeOV): creation with
// its duplicate label refused by an exception, and the whole template modified. What they catch
// goes to the run's error file (SignalerException).

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceMailType : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceMailType, TesterCreer, TesterModifier)

    void TesterCreer();
    void TesterModifier();
};

} // namespace orv
