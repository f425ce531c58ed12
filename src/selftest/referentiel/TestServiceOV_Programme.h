#pragma once
// TTestServiceProgramme: the service tests of programmes (IServiceProgramme): creation and its
// duplicate, name and deployment modified, deletion, a programme given two services of two
// subjects and its service taken back.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceProgramme : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceProgramme, TesterCreer, TesterModifierNom, TesterModifierDeploiement, TesterSupprimerTableau, TesterAssocierUnService, TesterEnleverLeServiceAssocie)

    void TesterCreer();
    void TesterModifierNom();
    void TesterModifierDeploiement();
    void TesterSupprimerTableau();
    void TesterAssocierUnService();
    void TesterEnleverLeServiceAssocie();

protected:
    // Two resources and two subjects.
    void SetUp() override;

    uint32_t FNumeroRessource1 = 0;
    uint32_t FNumeroRessource2 = 0;
    uint32_t FNumeroMatiere1 = 0;
    uint32_t FNumeroMatiere2 = 0;
};

} // namespace orv
