#pragma once
// TTestServicePonderation: the service tests of weightings (IServicePonderation): creation and
// its duplicate, the value kept unique, and a weighting deleted once no course uses it as first
// or second weighting.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServicePonderation : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServicePonderation, TesterCreer, TesterModifierValeur, TesterSupprimer)

    void TesterCreer();
    void TesterModifierValeur();
    void TesterSupprimer();
};

} // namespace orv
