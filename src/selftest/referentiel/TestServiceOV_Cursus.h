#pragma once
// TTestServiceCursus: the service tests of cursus (IServiceCursus): creation and its duplicate,
// a module added and removed, a duplication, label and code modified, and a deleted cursus that
// takes its subjects, its module links and its family memberships with it.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceCursus : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceCursus, TesterCreer, TesterAjouterModule, TesterDupliquer, TesterModifierLibelle,
                      TesterModifierCode, TesterSupprimer, TesterEnleverModule)

    void TesterCreer();
    void TesterAjouterModule();
    void TesterDupliquer();
    void TesterModifierLibelle();
    void TesterModifierCode();
    void TesterSupprimer();
    void TesterEnleverModule();
};

} // namespace orv
