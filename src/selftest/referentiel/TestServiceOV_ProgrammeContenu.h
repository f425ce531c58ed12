#pragma once
// TTestServiceProgrammeContenu: the service tests of programme contents
// (IServiceProgrammeContenu): creation and its duplicate, name, description, order (exchanged
// with another content's) and number of sessions modified, deletion.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceProgrammeContenu : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceProgrammeContenu, TesterCreer, TesterModifierNom, TesterModifierDescription, TesterModifierNoOrdre, TesterModifierNbSeance, TesterSupprimerTableau)

    void TesterCreer();
    void TesterModifierNom();
    void TesterModifierDescription();
    void TesterModifierNoOrdre();
    void TesterModifierNbSeance();
    void TesterSupprimerTableau();

protected:
    // Two programmes.
    void SetUp() override;

    uint32_t FNumeroProgramme1 = 0;
    uint32_t FNumeroProgramme2 = 0;
};

} // namespace orv
