#pragma once
// TTestServiceEleve: the service tests of students (IServiceEleve): creation and its duplicate,
// each field of the record modified and read back, a student placed into a class and removed from
// it in each of the service's ways, identifiers erased, and deletions that take the student's
// class memberships and family memberships with it.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

struct TypeEleve;

class TTestServiceEleve : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceEleve, TesterCreer, TesterModifierCivilite, TesterModifierCiviliteTableau,
                      TesterModifierNom, TesterModifierNomJF, TesterModifierPrenom, TesterModifierNumeroNational,
                      TesterModifierDate, TesterModifierLieu, TesterModifierPays, TesterModifierSexe, TesterModifierCursus,
                      TesterModifierRedoublant, TesterModifierModaliteAdmission, TesterModifierEmail,
                      TesterModifierAdresse1, TesterModifierAdresse2, TesterModifierCodePostal, TesterModifierVille,
                      TesterModifierProvince, TesterModifierTelephoneFixe, TesterModifierTelephonePortable,
                      TesterModifierTelephonePortableIndicatif, TesterModifierProprio, TesterModifierReceptionSMS,
                      TesterEffacerIdentifiantTableau, TesterModifierIdentifiant, TesterModifierPublication,
                      TesterModifierDiplomeDuTableau, TesterSupprimer, TesterSupprimerTous,
                      TesterRetirerTableauDeLaRessource, TesterRetirerTableauDuTableauRessources,
                      TesterRetirerDeLaRessource, TesterInsererDansLaRessource)

    void TesterCreer();
    void TesterModifierCivilite();
    void TesterModifierCiviliteTableau();
    void TesterModifierNom();
    void TesterModifierNomJF();
    void TesterModifierPrenom();
    void TesterModifierNumeroNational();
    void TesterModifierDate();
    void TesterModifierLieu();
    void TesterModifierPays();
    void TesterModifierSexe();
    void TesterModifierCursus();
    void TesterModifierRedoublant();
    void TesterModifierModaliteAdmission();
    void TesterModifierEmail();
    void TesterModifierAdresse1();
    void TesterModifierAdresse2();
    void TesterModifierCodePostal();
    void TesterModifierVille();
    void TesterModifierProvince();
    void TesterModifierTelephoneFixe();
    void TesterModifierTelephonePortable();
    void TesterModifierTelephonePortableIndicatif();
    void TesterModifierProprio();
    void TesterModifierReceptionSMS();
    void TesterEffacerIdentifiantTableau();
    void TesterModifierIdentifiant();
    void TesterModifierPublication();
    void TesterModifierDiplomeDuTableau();
    void TesterSupprimer();
    void TesterSupprimerTous();
    void TesterRetirerTableauDeLaRessource();
    void TesterRetirerTableauDuTableauRessources();
    void TesterRetirerDeLaRessource();
    void TesterInsererDansLaRessource();

protected:
    // Two places, two countries, two admission modes, a student and a class, in that order.
    void SetUp() override;

    uint32_t FNumeroLieu1 = 0;
    uint32_t FNumeroLieu2 = 0;
    uint32_t FNumeroPays1 = 0;
    uint32_t FNumeroPays2 = 0;
    uint32_t FNumeroModaliteAdmission1 = 0;
    uint32_t FNumeroModaliteAdmission2 = 0;
    uint32_t FNumeroEleve1 = 0;
    uint32_t FNumeroClasse1 = 0;

private:
    // A modification test on a new student: AModifier given its number, then AVerifier on the
    // student read back.
    void Modification(const std::function<void(uint32_t)>& AModifier, const std::function<bool(const TypeEleve&)>& AVerifier);
    // The membership of the student in the resource, made by the service; it must exist.
    uint32_t Inserer(uint32_t AEleve, uint32_t ARessource, const char* AMessage);
    // A removal test: the membership of AEleve in ARessource made, then ARetirer; it must be gone.
    void Retrait(uint32_t AEleve, uint32_t ARessource, const std::function<void()>& ARetirer);
};

} // namespace orv
