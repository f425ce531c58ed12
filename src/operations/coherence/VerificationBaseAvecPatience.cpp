/*
 * Runs the service's base check, the course sheet's save and restore and the students' check as
 * one closure behind the caller's box. Findings and status leave the closure through captured
 * locals, and the status alone decides whether the findings are returned.
 */
#include "operations/coherence/VerificationBaseAvecPatience.h"

#include "operations/coherence/ControleCoherence.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>

namespace orv {

TStatutOu<TBilanVerificationBase> VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre,
                                                           const TAvecPatience& APatience,
                                                           std::set<uint32_t>* ACoursRepares,
                                                           IEnvironnementVerificationBase* AEnvironnement)
{
    TBilanVerificationBase bilan;
    TStatut statut;
    const auto verifier = [&] {
        const bool reparation = AGenre == TypeGenreVerification::AvecReparation;
        // Read before the service runs, since a repair may change what the sheet shows.
        std::vector<uint32_t> fiche;
        if (reparation && AEnvironnement)
            fiche = AEnvironnement->ListerCoursFicheSansFilsRedondants();

        // The service's run shows the same box for its long repairs; it answers their refusal.
        TCollaborateursVerificationBase collaborateurs;
        collaborateurs.Patience = APatience;
        TResultatVerificationBase resultat;
        // An exception becomes a failed status here, so the steps below still run, including the
        // sheet's restoration.
        statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
            DonnerServiceTests(ABase.ListeProxies())->VerifierBase(AGenre, collaborateurs, resultat);
            return TStatut::Succes();
        });
        bilan.Probleme = resultat.Trouve;
        bilan.Refus = resultat.Refus;
        const std::vector<uint32_t>& repares = resultat.CoursRepares;
        if (!statut)
            qCWarning(LogCoherence) << "vérification de la base interrompue :" << statut.Message();
        // Adds to the caller's set without clearing it: {1} with repaired 3 and 5 gives {1, 3, 5}.
        if (ACoursRepares)
            ACoursRepares->insert(repares.begin(), repares.end());
        if (reparation && AEnvironnement)
            AEnvironnement->SelectionnerCoursDansFicheCours(fiche);
        // Short-circuits: a failed run or a problem already found skips the students' check.
        if (statut && !bilan.Probleme && AEnvironnement)
            bilan.Probleme = AEnvironnement->VerifierCoherenceEleves(reparation);
    };
    // The closure must have finished when this returns, as it writes locals by reference and
    // statut is read next.
    ExecuterSousPatience(APatience, Txt_(u"SupTestsVerificationEnCours"), verifier);
    // Interrupted: nothing is known of the base, which is not "no defect".
    if (!statut)
        return statut;
    return bilan;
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
