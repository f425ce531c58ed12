#pragma once
// TTestServiceGenreEtablissement: the service tests of the kinds of establishment
// (IServiceGenreEtablissement): creation from a record and from a label with its duplicate,
// deletion, and the label modified.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceGenreEtablissement : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceGenreEtablissement, TesterCreerSurModele, TesterCreer, TesterSupprimer,
                      TesterModifierLibelle)

    void TesterCreerSurModele();
    void TesterCreer();
    void TesterSupprimer();
    void TesterModifierLibelle();
};

} // namespace orv
