#pragma once
// The test service of a timetable base: the whole-base verification asked by the planner (the
// table verifiers, then the consistency checks of courses and resources), and the repair report
// written into the base's ".LOG" file.
//
//   IPtr<IServiceVerificationBase> s = DonnerServiceVerificationBase(base.ListeProxies());
//   TTableauNumeros cours; bool trouve = false;
//   s->VerifierBase(TypeGenreVerification::AvecExtraction, cours, trouve);
//   s->EcrireInfosVerificationsBase();   // raises when the ".LOG" file does not exist
//
// The service is registered under the GUID of IServiceTests, which answers this interface too.
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "data/verification/OptionsVerification.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "editing/coherence/EtatVerificationCoherence.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "services/base/ServiceOV.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TVerificateurBase;

struct IServiceVerificationBase : virtual IInterface
{
    ORV_INTERFACE("{8C0E5B7A-2F4D-4E61-9A3B-6D1C7E92B5F4}")
    // Verifies the whole base for the connected user; ATableauCoursRepares: the courses
    // repaired or concerned; AResult: whether something was found. A consultation-only user is
    // refused (TResultatBaseDroitsInsuffisants) and nothing is verified.
    virtual void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                              bool& AResult) = 0;
    // The causes of the last verification, written over the content of the base's ".LOG" file.
    virtual void EcrireInfosVerificationsBase() = 0;
};

// The options of the table verifiers' run for a genre of verification: asked by the user,
// correcting when repairing, stopping at the first problem without continuation.
TypeOptionsVerification OptionsDeGenre(TypeGenreVerification AGenre);

// The texts at the head of the repair report.
struct TEnteteRapportReparation
{
    QString NomBase;
    QString VersionBase;
    QString VersionApplication;
    QString Date;
    QString Heure;
};

// The report's text: the heading, its dashes, one tabbed line per cause in order, an empty line.
QString TexteRapportReparation(const TEnteteRapportReparation& AEntete, const TypeCausesReparation& ACauses);
// Writes AText into AFichier, which must exist (EFOpenError otherwise; nothing is created), as
// a 4-byte length and the UTF-8 bytes, the file's whole former content replaced.
void EcrireRapportReparation(const QString& AFichier, const QString& ATexte);

class TServiceTests : public TServiceOV, public virtual IServiceTests, public virtual IServiceVerificationBase
{
public:
    TServiceTests(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);
    ~TServiceTests() override;
    ORV_INTERFACES(TServiceOV, IServiceTests, IServiceVerificationBase)

    void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                      bool& AResult) override;
    void EcrireInfosVerificationsBase() override;

    // Where the connected user's authorisation kind comes from (the users layer by default).
    std::function<TypeGenreAutorisation()> Autorisation;

protected:
    void DefinirProxies() override;

private:
    TVerificateurBase& Verificateur();

    std::unique_ptr<TVerificateurBase> FVerificateur;
};

// The verification service of the base's list (none when the list holds none).
IPtr<IServiceVerificationBase> DonnerServiceVerificationBase(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
