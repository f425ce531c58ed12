#pragma once
// TTestServiceEtablissement: the service tests of establishments (IServiceEtablissement):
// creation, and each field modified and read back (the postcode and the export path only
// accepted: their stored form is the service's).

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

struct TypeEtablissement;

class TTestServiceEtablissement : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceEtablissement, TesterCreer, TesterModifierNom, TesterModifierRangEtablissement,
                      TesterModifierAdresse, TesterModifierGenreEtablissement, TesterModifierNumeroRNE, TesterModifierCP,
                      TesterModifierVille, TesterModifierTelSecretariat, TesterModifierFax,
                      TesterModifierOrigineConstruction, TesterModifierCheminExportLumerel)

    void TesterCreer();
    void TesterModifierNom();
    void TesterModifierRangEtablissement();
    void TesterModifierAdresse();
    void TesterModifierGenreEtablissement();
    void TesterModifierNumeroRNE();
    void TesterModifierCP();
    void TesterModifierVille();
    void TesterModifierTelSecretariat();
    void TesterModifierFax();
    void TesterModifierOrigineConstruction();
    void TesterModifierCheminExportLumerel();

protected:
    // Two new kinds of establishment.
    void SetUp() override;

    uint32_t FNumeroGenreEtablissement1 = 0;
    uint32_t FNumeroGenreEtablissement2 = 0;

private:
    // A new establishment given AValeur by AModifier; the check on the article read back.
    void Modification(const std::function<void(uint32_t)>& AModifier,
                      const std::function<bool(const TypeEtablissement&)>& AVerifier);
};

} // namespace orv
