#pragma once
// TTestServicesBaseUtilisateurs: the built-in tests of the four services of the users base
// (server profiles, user groups, users, their assignments to a group within a profile): each
// operation, its uniqueness rules and the deletions that cascade to assignments, checked in the
// users-base tables. Every article a test makes for its own use is recorded and deleted by the
// tear-down. The program runs them on a copy of the users file (CopieUtilisateursEnTest.h),
// never on the live users base.
//
//   LancerTestsServicesBaseUtilisateurs(copie);   // the runner, modally; the base under test cleared after
//
// In single-profile mode the profile tests do nothing and the others work against the single
// profile; the tests of a planning's loading run in client mode only, under this process's own
// connection, which a connections registry of their own names (RegistreConnexionsEnTest.h) so
// that the profiles service takes it for the host of the profiles it loads.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestCase.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;
class TTestSuite;

// The users base the tests work on, set for the length of a run (none outside).
TBaseXiUtilisateursOV* BaseUtilisateursEnTest();
void DefinirBaseUtilisateursEnTest(TBaseXiUtilisateursOV* ABase);

class TTestServicesBaseUtilisateurs : public TTestCase
{
    ORV_TESTS_PUBLIES(TTestServicesBaseUtilisateurs, TestCreerProfilServeur, TestModificationNomProfilServeur,
                      TestModificationPortTcpProfilServeur, TestSupprimerAssociationPosteHote,
                      TestModifierBaseAssociee, TestModificationEtatChargeProfilServeur,
                      TestModificationEtatEnServiceProfilServeur, TestSupprimerProfilServeur,
                      TestCreerGroupeUtilisateurs, TestModifierNomGroupeUtilisateurs,
                      TestModifierDroitsGroupeUtilisateurs, TestModifierAutorisationsGroupeUtilisateurs,
                      TestModifierOptionsDeconnexionAutomatiqueGroupeUtilisateurs, TestSupprimerGroupeUtilisateurs,
                      TestCreerUtilisateur, TestModifierNomUtilisateur, TestModifierLoginUtilisateur,
                      TestModifierMotDePasseUtilisateur, TestModifierAdminPotentielUtilisateur,
                      TestModifierMDPModifiableUtilisateur, TestModifierEmailUtilisateur,
                      TestModifierIdentifiantLDAPUtilisateur, TestSupprimerUtilisateur,
                      TestCreerAffectationUtilisateur, TestModifierGroupeAffectationUtilisateur,
                      TestSupprimerAffectationUtilisateur)

    TTestServicesBaseUtilisateurs();
    ~TTestServicesBaseUtilisateurs() override;

    static Possede<TTestSuite> Suite();

    void TestCreerProfilServeur();
    void TestModificationNomProfilServeur();
    void TestModificationPortTcpProfilServeur();
    void TestSupprimerAssociationPosteHote();
    void TestModifierBaseAssociee();
    void TestModificationEtatChargeProfilServeur();
    void TestModificationEtatEnServiceProfilServeur();
    void TestSupprimerProfilServeur();
    void TestCreerGroupeUtilisateurs();
    void TestModifierNomGroupeUtilisateurs();
    void TestModifierDroitsGroupeUtilisateurs();
    void TestModifierAutorisationsGroupeUtilisateurs();
    void TestModifierOptionsDeconnexionAutomatiqueGroupeUtilisateurs();
    void TestSupprimerGroupeUtilisateurs();
    void TestCreerUtilisateur();
    void TestModifierNomUtilisateur();
    void TestModifierLoginUtilisateur();
    void TestModifierMotDePasseUtilisateur();
    void TestModifierAdminPotentielUtilisateur();
    void TestModifierMDPModifiableUtilisateur();
    void TestModifierEmailUtilisateur();
    void TestModifierIdentifiantLDAPUtilisateur();
    void TestSupprimerUtilisateur();
    void TestCreerAffectationUtilisateur();
    void TestModifierGroupeAffectationUtilisateur();
    void TestSupprimerAffectationUtilisateur();

    // Each makes one article through its service and checks that it exists; AASupprimer: the
    // tear-down deletes it. A number given as 0 to NouvelleAffectation is made first (and
    // recorded).
    uint32_t NouveauProfilServeur(bool AASupprimer);
    uint32_t NouveauGroupe(bool AASupprimer);
    uint32_t NouvelUtilisateur(bool AASupprimer);
    uint32_t NouvelleAffectation(bool AASupprimer, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur);

protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<uint32_t> FListeProfilServeurASupprimer;
    std::vector<uint32_t> FListeUtilisateurASupprimer;
    std::vector<uint32_t> FListeGroupeUtilisateursASupprimer;
    std::vector<uint32_t> FListeAffectationUtilisateurASupprimer;

private:
    TBaseXiUtilisateursOV& Base() const;
    bool MonoProfil() const;
    bool ModeClient() const;
    // The single profile, or a new recorded one.
    uint32_t ProfilPourAffectations();
    // The body; any exception, a failed check included, fails with its message.
    void Succes(const std::function<void()>& ACorps);
    // The call must raise: a return fails with AMessage, a failed check goes on.
    void Refus(const std::function<void()>& AAppel, const QString& AMessage);
};

// Runs the suite in the runner, modally, on ABase; the base under test is cleared on every way
// out.
void LancerTestsServicesBaseUtilisateurs(TBaseXiUtilisateursOV* ABase);

} // namespace orv
