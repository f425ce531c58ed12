#include "operations/coherence/VerificationBaseAvecPatience.h"

#include "operations/coherence/ControleCoherence.h"
#include "operations/coherence/EtatVerificationCoherence.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>

namespace orv {

namespace {

// The run's waiting box for the time of the service call, whatever happens.
class TPatienceDuRun
{
public:
    explicit TPatienceDuRun(const TAvecPatience& APatience)
    {
        TEtatVerificationCoherence& e = EtatVerificationCoherence();
        e.Patience = APatience;
        e.Refus = TStatut::Succes();
    }
    ~TPatienceDuRun() { EtatVerificationCoherence().Patience = {}; }
    TPatienceDuRun(const TPatienceDuRun&) = delete;
    TPatienceDuRun& operator=(const TPatienceDuRun&) = delete;
};

} // namespace

bool VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre, const TAvecPatience& APatience,
                              std::set<uint32_t>* ACoursRepares, IEnvironnementVerificationBase* AEnvironnement,
                              TStatut* AStatut, TStatut* ARefus)
{
    if (ARefus)
        *ARefus = TStatut::Succes();
    bool probleme = false;
    TStatut statut;
    const auto verifier = [&] {
        const bool reparation = AGenre == TypeGenreVerification::AvecReparation;
        std::vector<uint32_t> fiche;
        if (reparation && AEnvironnement)
            fiche = AEnvironnement->ListerCoursFicheSansFilsRedondants();

        std::vector<uint32_t> repares;
        statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
            TPatienceDuRun patience(APatience);
            DonnerServiceTests(ABase.ListeProxies())->VerifierBase(AGenre, repares, probleme);
            if (ARefus)
                *ARefus = EtatVerificationCoherence().Refus;
            return TStatut::Succes();
        });
        if (!statut) {
            // Interrupted: nothing is known of the base, which is not "no defect".
            probleme = false;
            qCWarning(LogCoherence) << "vérification de la base interrompue :" << statut.Message();
        }
        if (ACoursRepares)
            ACoursRepares->insert(repares.begin(), repares.end());
        if (reparation && AEnvironnement)
            AEnvironnement->SelectionnerCoursDansFicheCours(fiche);
        if (statut && !probleme && AEnvironnement)
            probleme = AEnvironnement->VerifierCoherenceEleves(reparation);
    };
    ExecuterSousPatience(APatience, Txt_(u"SupTestsVerificationEnCours"), verifier);
    if (AStatut)
        *AStatut = statut;
    return probleme;
}

void DemanderEcritureInfosVerifications(TBaseXiOV& ABase)
{
    try {
        DonnerServiceTests(ABase.ListeProxies())->EcrireInfosVerificationsBase();
    } catch (const std::exception& e) {
        qCWarning(LogCoherence) << "rapport de réparation non écrit :" << e.what();
    }
}

} // namespace orv
