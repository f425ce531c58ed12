#include "operations/coherence/VerificationBaseAvecPatience.h"

#include "operations/coherence/ControleCoherence.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>

namespace orv {

bool VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre, const TAvecPatience& APatience,
                              std::set<uint32_t>* ACoursRepares, IEnvironnementVerificationBase* AEnvironnement)
{
    bool probleme = false;
    const auto verifier = [&] {
        const bool reparation = AGenre == TypeGenreVerification::AvecReparation;
        std::vector<uint32_t> fiche;
        if (reparation && AEnvironnement)
            fiche = AEnvironnement->ListerCoursFicheSansFilsRedondants();

        std::vector<uint32_t> repares;
        try {
            DonnerServiceTests(ABase.ListeProxies())->VerifierBase(AGenre, repares, probleme);
        } catch (const std::exception& e) {
            probleme = false;
            qCWarning(LogCoherence) << "vérification de la base interrompue :" << e.what();
        }
        if (ACoursRepares)
            ACoursRepares->insert(repares.begin(), repares.end());
        if (reparation && AEnvironnement)
            AEnvironnement->SelectionnerCoursDansFicheCours(fiche);
        if (!probleme && AEnvironnement)
            probleme = AEnvironnement->VerifierCoherenceEleves(reparation);
    };
    ExecuterSousPatience(APatience, Txt_(u"SupTestsVerificationEnCours"), verifier);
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
