#pragma once
// TTestServiceSousFamille: the service tests of sub-families (IServiceSousFamille): creation and
// its duplicate in one family, the name modified, a deleted sub-family taking its memberships
// with it.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceSousFamille : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceSousFamille, TesterCreer, TesterModifierNom, TesterSupprimer)

    void TesterCreer();
    void TesterModifierNom();
    void TesterSupprimer();

protected:
    // Two new families of subjects.
    void SetUp() override;

    uint32_t FNumeroFamille1 = 0;
    uint32_t FNumeroFamille2 = 0;
};

} // namespace orv
