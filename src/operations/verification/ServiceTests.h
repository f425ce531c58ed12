#pragma once
// The test service of a timetable base: the whole-base verification asked by the planner (the
// table verifiers, then the consistency checks of courses and resources), and the repair report
// written into the base's ".LOG" file.
//
//   IPtr<IServiceTests> s = DonnerServiceTests(base.ListeProxies());
//   TResultatVerificationBase r;
//   s->VerifierBase(TypeGenreVerification::AvecExtraction, {patience}, r);   // r.Trouve, r.CoursRepares, r.Refus
//   s->EcrireInfosVerificationsBase();   // raises when the ".LOG" file does not exist
//
// Each verification runs over a run record of its own, with the waiting box its caller hands in,
// and answers the refusal it met; the service keeps only the causes of its last verification,
// for the report. The service is registered under the GUID of IServiceTests through its
// automatic proxy, which carries no waiting box (ServicesAnnexes.h says why) and whose out array
// of courses travels as article numbers of the courses table.
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "data/verification/OptionsVerification.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "services/base/ServiceOV.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TVerificateurBase;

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

class TServiceTests : public TServiceOV, public virtual IServiceTests
{
public:
    TServiceTests(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);
    ~TServiceTests() override;
    ORV_INTERFACES(TServiceOV, IServiceTests)

    void VerifierBase(TypeGenreVerification AGenreVerification, const TCollaborateursVerificationBase& ACollaborateurs,
                      TResultatVerificationBase& AResultat) override;
    void EcrireInfosVerificationsBase() override;

    // Where the connected user's authorisation kind comes from (the users layer by default).
    std::function<TypeGenreAutorisation()> Autorisation;

protected:
    void DefinirProxies() override;

private:
    TVerificateurBase& Verificateur();

    Possede<TVerificateurBase> FVerificateur;
    // The causes the consistency checks of the last verification met, for the report.
    TypeCausesReparation FCausesDerniereVerification;
};

} // namespace orv
