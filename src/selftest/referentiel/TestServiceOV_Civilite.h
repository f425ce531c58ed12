#pragma once
// TTestServiceCivilite: the service tests of civilities (IServiceCivilite): creation and its
// duplicate, the name kept unique, and a deleted civility whose teacher goes back to the table's
// blank article.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceCivilite : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceCivilite, TesterCreer, TesterModifierNom, TesterSupprimer)

    void TesterCreer();
    void TesterModifierNom();
    void TesterSupprimer();
};

} // namespace orv
