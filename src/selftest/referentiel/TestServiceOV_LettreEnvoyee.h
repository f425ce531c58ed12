#pragma once
// TTestServiceLettreEnvoyee: the service tests of sent letters (IServiceLettreEnvoyeeOV):
// creation and its exact repeat refused, the sending date and the template modified, one letter
// and every letter deleted.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceLettreEnvoyee : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceLettreEnvoyee, TesterCreer, TesterModifierDateEnvoi, TesterModifierLettreType,
                      TesterSupprimer, TesterSupprimerToutes)

    void TesterCreer();
    void TesterModifierDateEnvoi();
    void TesterModifierLettreType();
    void TesterSupprimer();
    void TesterSupprimerToutes();

protected:
    // A new teacher, the recipient, and a new letter template.
    void SetUp() override;

    uint32_t FNumeroDestinataireCourrier1 = 0;
    uint32_t FNumeroLettreType1 = 0;
};

} // namespace orv
