#pragma once
// TTestServiceSMSEnvoye: the service tests of sent SMS (IServiceSMSEnvoyeOV): creation for a
// student and a teacher, the second SMS of one gateway identifier refused by an exception, the
// state and the template modified, one SMS and every SMS deleted.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceSMSEnvoye : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceSMSEnvoye, TesterCreer, TesterModifierEtat, TesterModifierSMSType, TesterSupprimer, TesterSupprimerTous)

    void TesterCreer();
    void TesterModifierEtat();
    void TesterModifierSMSType();
    void TesterSupprimer();
    void TesterSupprimerTous();

protected:
    // Two new SMS templates, two new teachers, a new student.
    void SetUp() override;

    uint32_t FNumeroSMSType1 = 0;
    uint32_t FNumeroSMSType2 = 0;
    uint32_t FNumeroProf1 = 0;
    uint32_t FNumeroProf2 = 0;
    uint32_t FNumeroEleve1 = 0;
};

} // namespace orv
