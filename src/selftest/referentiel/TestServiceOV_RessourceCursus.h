#pragma once
// TTestServiceRessourceCursus: the service tests of the cursus of resources
// (IServiceRessourceCursus): a cursus assigned, one resource's cursus copied to another, cursus
// assigned per calendar period twice without duplicates, a cursus personalised, and cursus
// removed with their personalisations.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceRessourceCursus : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceRessourceCursus, TesterAffecterUnCursusALaRessource, TesterAffecterLesCursusDeLaRessource, TesterAffecterLesNumerosCursusParPeriode, TesterPersonnaliserLeCursus, TesterEnleverCursusAuxRessourcesTableau, TesterEnleverTousLesCursusDeLaRessource, TesterEnleverToutesLesPersonnalisationsDApportCursus)

    void TesterAffecterUnCursusALaRessource();
    void TesterAffecterLesCursusDeLaRessource();
    void TesterAffecterLesNumerosCursusParPeriode();
    void TesterPersonnaliserLeCursus();
    void TesterEnleverCursusAuxRessourcesTableau();
    void TesterEnleverTousLesCursusDeLaRessource();
    void TesterEnleverToutesLesPersonnalisationsDApportCursus();

protected:
    // Two classes, two cursus, two calendars.
    void SetUp() override;

    uint32_t FNumeroRessource1 = 0;
    uint32_t FNumeroRessource2 = 0;
    uint32_t FNumeroCursus1 = 0;
    uint32_t FNumeroCursus2 = 0;
    uint32_t FNumeroCalendrier1 = 0;
    uint32_t FNumeroCalendrier2 = 0;

private:
    // A course type's contribution to a subject of a new cursus, a personalised assignment of
    // FNumeroCursus1 to FNumeroRessource1 over it: the assignment and the contribution.
    void AffectationPersonnalisee(uint32_t& AAffectation, uint32_t& AApport);
};

} // namespace orv
