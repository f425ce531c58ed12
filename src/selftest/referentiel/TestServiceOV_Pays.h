#pragma once
// TTestServicePays: the service tests of countries (IServicePays): creation with a nationality
// unique whatever the name and code, name and nationality kept unique, the code modified (it may
// be shared), a country used by a student and a place that cannot be deleted.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServicePays : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServicePays, TesterCreer, TesterModifierNom, TesterModifierNationalite, TesterModifierCode, TesterSupprimer)

    void TesterCreer();
    void TesterModifierNom();
    void TesterModifierNationalite();
    void TesterModifierCode();
    void TesterSupprimer();
};

} // namespace orv
