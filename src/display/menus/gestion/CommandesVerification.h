#pragma once
// The commands that verify and repair the base, check the selected courses, and the developers'
// tools: the developer and debug menus, the built-in service tests (unattended with
// "OutputPathTestXML"), the service-invocation trace, the compacting lock.
//
//   TCommandesVerification c(monde, verification);
//   c.VerifierBase();

#include "display/menus/gestion/MondeMenus.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

// The developer tools that open a window of their own.
enum class TypeOutilDeveloppeur : uint8_t {
    ActiverDesactiverVerificateur,
    VerifierBaseManuellement,
    CorrigerBase,
    OptionsDebug,
    TestsCalculateur,
    TestsCalculateurXML,
    TestsParametresBase,
    TestsCharge,
    TestsCalcul,
    IdentiteSerialiserDeserialiser,
    TestsServicesBaseUtilisateurs,
    TestsAffichageLancer,
    TestsAffichageStopper,
    TestDialogue,
};

// What a repair did; Statut: the failure, with its reason, of a repair that was interrupted.
struct TResultatReparation
{
    bool Repare = false;
    std::vector<uint32_t> CoursRepares;
    // What interrupted the verification, with its reason (success: it ran to the end).
    TStatut Statut;
    // The first repair the services refused, with its reason (success: none); the command tells
    // it once.
    TStatut Refus;
};

// What an unattended run of the service tests counted.
struct TBilanTests
{
    int32_t Erreurs = 0;
    int32_t Echecs = 0;
    // The XML report could not be written: one more for the exit code.
    bool RapportNonEcrit = false;
};

struct TVerificationMenus
{
    // The verification without repair: whether a defect was found, or why the verification could
    // not be made.
    std::function<TStatutOu<bool>()> VerifierBase;
    std::function<TResultatReparation()> ReparerBase;
    std::function<void()> TerminerReparation;
    // The working weeks reset and those courses made the extracted ones.
    std::function<void(const std::vector<uint32_t>& ACours)> ExtraireCours;
    // The check of the course sheet's course; nullopt without one, else true when sound.
    std::function<std::optional<bool>()> VerifierCoursFiche;
    // The check of those courses; true when sound.
    std::function<bool(const std::vector<uint32_t>& ACours)> VerifierCoherenceCours;
    std::function<void(TypeOutilDeveloppeur)> OutilDeveloppeur;
    // The trace of the service invocations written into that file; false when it could not be.
    std::function<bool(const QString& AFichier)> EcrireTraceInvocations;
    std::function<QString()> RepertoireTravail;
    std::function<void(const QString& AFichier)> OuvrirFichier;
    // The service tests.
    std::function<bool(const QString& AOption, QString& AValeur)> ValeurParametre;
    std::function<void(bool AVisible)> AfficherFenetrePrincipale;
    // The user's base offered to save and closed; false: the user cancelled, no run.
    std::function<bool()> PreparerTestsServices;
    std::function<void()> InitialiserTestsSansUtilisateur;
    std::function<TBilanTests(const QString& AFichier)> LancerTestsServicesXML;
    std::function<void()> LancerTestsServicesGraphiques; // the settings dialog, then the runner
    // Adds to the process's exit code (capped at 255 by the application object).
    std::function<void(int32_t AAjout)> AjouterCodeSortie;
    // The debug menu.
    std::function<std::vector<std::pair<uint32_t, QString>>(uint32_t ACours, uint32_t APlace)> GenantsDirects;
    std::function<void(const QString& ALigne)> EcrireTrace;
    std::function<bool()> CompactageVerrouille;
    std::function<void()> VerrouillerCompactage;
    std::function<void()> DeverrouillerCompactage;
};

class TCommandesVerification
{
public:
    TCommandesVerification(const TMondeMenus& AMonde, const TVerificationMenus& AVerification)
        : FMonde(AMonde), FV(AVerification)
    {
    }

    void VerifierBase() const;
    void VerifierCoursSelectionnes() const;
    void VerifierCoursSelectionnesSarvex() const;
    void Outil(TypeOutilDeveloppeur AOutil) const { ExecuterOuSignaler(FV.OutilDeveloppeur, AOutil); }
    void InfoInvocationServices() const;
    void TestsServices() const;
    void DumpGenantsDirectsPlace4() const;
    void BasculerCompactage() const;

private:
    const TMondeMenus& FMonde;
    const TVerificationMenus& FV;
};

} // namespace orv
