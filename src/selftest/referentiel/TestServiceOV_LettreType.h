#pragma once
// TTestServiceLettreType: the service tests of letter templates (IServiceLettreTypeOV, and
// IServiceLettreTypeServeur for the file sent back): creation and its exact repeat refused; a
// deleted template whose sent letters stay, on template 0; the file name kept unique; the file
// replaced in each of the three ways and fetched back byte for byte; each field modified.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TFluxSerialisable;

class TTestServiceLettreType : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceLettreType, TesterCreer, TesterSupprimer, TesterModifierNomFichier,
                      TesterModifierFichier, TesterModifierStreamFichier, TesterModifierEnregistrementStreamFichier,
                      TesterModifierProposeeParDefaut, TesterModifierLibelle, TesterModifierCategorie,
                      TesterModifierFichierPresent, TesterModifierIdentSuivanteLettreType,
                      TesterModifierDelaiSuivanteLettreType)

    void TesterCreer();
    void TesterSupprimer();
    void TesterModifierNomFichier();
    void TesterModifierFichier();
    void TesterModifierStreamFichier();
    void TesterModifierEnregistrementStreamFichier();
    void TesterModifierProposeeParDefaut();
    void TesterModifierLibelle();
    void TesterModifierCategorie();
    void TesterModifierFichierPresent();
    void TesterModifierIdentSuivanteLettreType();
    void TesterModifierDelaiSuivanteLettreType();

protected:
    // A new teacher.
    void SetUp() override;

    uint32_t FNumeroProf1 = 0;

private:
    // The template's file as the server side sends it back.
    QByteArray FichierRecupere(uint32_t AModele);
    // A new template's file replaced by ARemplacer (after a first fetch when AFetchAvant), then
    // fetched back: the same content.
    void Remplacement(bool AFetchAvant, const std::function<void(uint32_t, TFluxSerialisable*)>& ARemplacer);
    // A modification test on a new template.
    void Modification(const std::function<void(uint32_t)>& AModifier, const std::function<bool(uint32_t)>& AVerifier);
};

} // namespace orv
