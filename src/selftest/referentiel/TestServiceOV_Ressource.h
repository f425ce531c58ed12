#pragma once
// TTestServiceRessource: the service tests of resources (IServiceRessource): two classes without
// common students are never linked.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceRessource : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceRessource, TesterAjouterLien)

    void TesterAjouterLien();

protected:
    // Two classes.
    void SetUp() override;

    uint32_t FNumeroClasse1 = 0;
    uint32_t FNumeroClasse2 = 0;
};

} // namespace orv
