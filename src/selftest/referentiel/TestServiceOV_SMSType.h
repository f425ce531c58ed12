#pragma once
// TTestServiceSMSType: the service tests of SMS templates (IServiceSMSTypeOV): creation with its
// duplicate label refused by an exception, a deleted template whose sent SMS go on template 0,
// the whole template and each field modified, the label kept unique.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceSMSType : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceSMSType, TesterCreer, TesterModifier, TesterModifierGenreDestinataire, TesterModifierCategorie, TesterSupprimer, TesterModifierLibelle, TesterModifierTexte, TesterModifierProposeParDefaut)

    void TesterCreer();
    void TesterModifier();
    void TesterModifierGenreDestinataire();
    void TesterModifierCategorie();
    void TesterSupprimer();
    void TesterModifierLibelle();
    void TesterModifierTexte();
    void TesterModifierProposeParDefaut();
};

} // namespace orv
