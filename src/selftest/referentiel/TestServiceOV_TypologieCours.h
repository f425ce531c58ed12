#pragma once
// TTestServiceTypologieCours: the service tests of course types (IServiceTypologieCours):
// creation and its duplicate, the name kept unique, duration and colour (the sign bit set)
// modified, a course type used by a cursus contribution that cannot be deleted.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceTypologieCours : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceTypologieCours, TesterCreer, TesterModifierNom, TesterModifierDuree, TesterModifierCouleur, TesterSupprimer)

    void TesterCreer();
    void TesterModifierNom();
    void TesterModifierDuree();
    void TesterModifierCouleur();
    void TesterSupprimer();
};

} // namespace orv
