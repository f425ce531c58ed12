#pragma once
// IMondeParties: what the parts of promotions (their tables, the parts screen and the automatic
// creation dialog) ask outside the open base: the promotions selected in the promotions list,
// the user's rights over TDs, the question with a Cancel button and the waiting box, the user's
// displayed weeks and automatic-creation choices, and what the display engine and the lists do
// after a change; the access, the beep, the alert, the yes/no question, the refresh and the
// in-place text input are the host's (IHoteEcran). The program answers it over the open base and the
// lists' state (app/mondes/parties); tests with a recording fake (MondePartiesEssai.h).
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TFicheCreationComposant;
class TOzMCustomAbstractList;
enum class TypeToucheDeValidation : uint8_t;

struct IMondeParties : IHoteEcran
{
    // The promotions (resources of genre Classe) among the promotions list's selection, in the
    // order of that selection.
    virtual std::vector<uint32_t> PromotionsSelectionnees() = 0;

    // Read, with the access, at each set-up, edit request and context menu.
    virtual bool DroitCreationTD() = 0;
    virtual bool DroitModificationTD() = 0;
    virtual bool DroitSuppressionTD() = 0;

    // A question answered Yes, No or Cancel; true for Yes. Taken as Yes without asking while the
    // user's setting asks for no confirmation, as the host's yes/no question.
    virtual bool ConfirmerAvecAnnuler(const QString& AMessage) = 0;
    // Runs the work under an endless waiting box with that caption.
    virtual void ExecuterSousAttente(const QString& ACaption, const std::function<void()>& ATravail) = 0;

    // The user's displayed weeks (computed head-counts are shown for them).
    virtual TypeDomaine SemainesAffichees() = 0;
    // The user's choices of the automatic creation, TD mode or option mode.
    virtual TypeParametresCreationAutoTDOpt ParametresCreationAuto(bool ACreationTD) = 0;
    virtual void DefinirParametresCreationAuto(bool ACreationTD, const TypeParametresCreationAutoTDOpt& AValeur) = 0;

    // A new part is shown under its promotion in the lists (MarquerRessourceExtraite); the parts
    // screen marks only the parts of a promotion unfolded there.
    virtual void MarquerRessourceExtraite(uint32_t ARessource) = 0;
    virtual bool PromotionDeployee(uint32_t APartie) = 0;
    virtual void AppliquerTriClasses() = 0;
    // The promotions list's rows of the selected promotions updated.
    virtual void MettreAJourLignesPromotions() = 0;

    // The resource lists' shared head-count command over these TDs or options (the number
    // window, the rights warning, the service and the refusals told).
    virtual void AffecterEffectif(const std::vector<uint32_t>& ARessources) = 0;

    // Shows the automatic creation dialog modally (scripted by tests); true when validated.
    virtual bool ExecuterCreationComposant(TFicheCreationComposant& AFiche) = 0;

    // The in-place number input over a cell (scripted by tests); true when validated. Given
    // AValeur -1 it starts empty.
    virtual bool SaisirEntier(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t AMin, int32_t AMax,
                              TypeToucheDeValidation& AToucheFinale, int32_t& AValeur) = 0;
};

} // namespace orv
