#pragma once
// TTestServiceCalendrier: the service tests of calendars (IServiceCalendrier): creation and its
// duplicate, the whole record and the label modified, and a calendar followed by a class through
// its cursus that cannot be deleted.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceCalendrier : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceCalendrier, TesterCreer, TesterModifier, TesterModifierLibelle, TesterSupprimer)

    void TesterCreer();
    void TesterModifier();
    void TesterModifierLibelle();
    void TesterSupprimer();
};

} // namespace orv
