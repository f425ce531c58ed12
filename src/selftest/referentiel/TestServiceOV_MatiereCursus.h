#pragma once
// TTestServiceMatiereCursus: the service tests of the subjects of cursus and modules
// (IServiceMatiereCursus): labels, links made compulsory or optional with their duplicates
// refused, a cursus's subjects duplicated with their contributions, nature, quota, ECTS and
// labels modified, links and contributions removed in each of the service's ways.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceMatiereCursus : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceMatiereCursus, TesterCreerLibelleMatiereCursus, TesterCreerPourLElementDuGenre, TesterDupliquerLesMatieresDeLElementDuGenre, TesterModifier, TesterModifierQuotite, TesterModifierECTS, TesterModifierLibelle, TesterModifierECTSLibelle, TesterSupprimer, TesterEnleverApportCursus, TesterSupprimerApportsDeLElementDuGenre, TesterSupprimerApportDeLElementDuGenreEtMatiere)

    void TesterCreerLibelleMatiereCursus();
    void TesterCreerPourLElementDuGenre();
    void TesterDupliquerLesMatieresDeLElementDuGenre();
    void TesterModifier();
    void TesterModifierQuotite();
    void TesterModifierECTS();
    void TesterModifierLibelle();
    void TesterModifierECTSLibelle();
    void TesterSupprimer();
    void TesterEnleverApportCursus();
    void TesterSupprimerApportsDeLElementDuGenre();
    void TesterSupprimerApportDeLElementDuGenreEtMatiere();

protected:
    // Two subjects, two cursus, two labels of subjects of cursus.
    void SetUp() override;

    uint32_t FNumeroMatiere1 = 0;
    uint32_t FNumeroMatiere2 = 0;
    uint32_t FNumeroCursus1 = 0;
    uint32_t FNumeroCursus2 = 0;
    uint32_t FNumeroLibelleMatiereCursus1 = 0;
    uint32_t FNumeroLibelleMatiereCursus2 = 0;
};

} // namespace orv
