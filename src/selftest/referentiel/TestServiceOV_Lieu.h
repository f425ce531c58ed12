#pragma once
// TTestServiceLieu: the service tests of places (IServiceLieu): creation with a label unique
// whatever the country, a place used by students that cannot be deleted, the label kept unique,
// the country modified.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceLieu : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceLieu, TesterCreer, TesterSupprimer, TesterModifierLibelle, TesterModifierPays)

    void TesterCreer();
    void TesterSupprimer();
    void TesterModifierLibelle();
    void TesterModifierPays();

protected:
    // Two new countries.
    void SetUp() override;

    uint32_t FNumeroPays1 = 0;
    uint32_t FNumeroPays2 = 0;
};

} // namespace orv
