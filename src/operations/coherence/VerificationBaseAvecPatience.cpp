#include "operations/coherence/VerificationBaseAvecPatience.h"

#include "operations/coherence/ControleCoherence.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>
#include <memory>

namespace orv {

namespace {

// Hides the waiting box whatever happens.
class TMasquagePatience
{
public:
    explicit TMasquagePatience(IFichePatience* APatience) : FPatience(APatience) {}
    ~TMasquagePatience()
    {
        if (FPatience)
            FPatience->Masquer();
    }
    TMasquagePatience(const TMasquagePatience&) = delete;
    TMasquagePatience& operator=(const TMasquagePatience&) = delete;

private:
    IFichePatience* FPatience;
};

} // namespace

bool VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre, bool AAfficherPatience,
                              std::set<uint32_t>* ACoursRepares, IEnvironnementVerificationBase* AEnvironnement)
{
    std::unique_ptr<IFichePatience> patience = DonnerDialoguesApplication().CreerFichePatience(
        Txt_(u"SupTestsVerificationEnCours"), QString(), false, false, false);
    TMasquagePatience masquage(patience.get());
    if (patience && AAfficherPatience)
        patience->Afficher();

    const bool reparation = AGenre == TypeGenreVerification::AvecReparation;
    std::vector<uint32_t> fiche;
    if (reparation && AEnvironnement)
        fiche = AEnvironnement->ListerCoursFicheSansFilsRedondants();

    std::vector<uint32_t> repares;
    bool probleme = false;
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
