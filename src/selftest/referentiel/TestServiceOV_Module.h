#pragma once
// TTestServiceModule: the service tests of modules (IServiceModule): creation with and without a
// code and their duplicates, a duplication, label and code modified, a deleted module taking its
// subjects and family memberships with it.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceModule : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceModule, TesterCreer, TesterCreerAvecCode, TesterDupliquer, TesterModifierLibelle, TesterModifierCode, TesterSupprimer)

    void TesterCreer();
    void TesterCreerAvecCode();
    void TesterDupliquer();
    void TesterModifierLibelle();
    void TesterModifierCode();
    void TesterSupprimer();
};

} // namespace orv
