#pragma once
// TTestServiceCoursModificationDomaines: the service tests of the weeks of a course and of one of
// its resources (IServiceCours::ModifierDomainesTableau, ModifierDomaineRessourceTableau), with
// and without locked weeks: the locked weeks never stop a change the user asks for on a course's
// own weeks. A child suite of the course service tests.
//
// Threads: the user-interface thread only.

#include "selftest/cours/TestServiceOVGarde.h"

namespace orv {

class TTestServiceCoursModificationDomaines : public TTestServiceOVGarde
{
    ORV_TESTS_PUBLIES(TTestServiceCoursModificationDomaines, TesterDCAEnlever, TesterDCAEnleverAvecCloture, TesterDCAAjouter,
                      TesterDCAAjouterAvecCloture, TesterDRCAEnlever)

    void TesterDCAEnlever();
    void TesterDCAEnleverAvecCloture();
    void TesterDCAAjouter();
    void TesterDCAAjouterAvecCloture();
    void TesterDRCAEnlever();

protected:
    void SetUp() override;

    uint32_t FNumeroCours1 = 0;
    uint32_t FNumeroCours2 = 0;

private:
    // The course's weeks changed with AAjouter added and AEnlever taken (after AVerrou locked):
    // the out list is the course alone, its course and potential weeks the old ones changed so.
    void ModifierDomaines(uint32_t ACours, const TypeDomaine& AVerrou, const TypeDomaine& AAjouter,
                          const TypeDomaine& AEnlever);
};

} // namespace orv
