#pragma once
// The mail merges in the program: the family of the letters' mail-merge world over the open base
// (CreerMondePublipostage: TMondePublipostageProgramme, a family of no screen), and
// TEcransPublipostage, made by start-up, which makes the mailing actions of the list displays
// (the classes their description names: letters, SMS, labels) for the main window's
// composition, answers the course sheet's SMS button and hands the absence list the letters'
// dialog. Each action asks the family's world when it is asked or run, so that an action made
// before a base closed never reaches the world that went with it.
//
//   auto& publipostage = familles.Ajouter(CreerMondePublipostage(catalogue));
//   FEcransPublipostage = FairePossede<TEcransPublipostage>(publipostage, [&sms] { ... DialogueSMS ... });
//   composition->SetFabriquePublipostage(FEcransPublipostage.get());
//
// Threads: the user-interface thread only.

#include "app/mondes/absences/DialoguesMessagesProgramme.h"
#include "app/mondes/ecrans/MondeDeBase.h"
#include "core/objet/IPtr.h"
#include "display/composition/ActionsPublipostage.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/CommandesFicheCours.h"

#include <functional>

namespace orv {

struct IDefinitionImpressionOV;
class TMondePublipostageProgramme;

// ACatalogue is the application's print catalogue, handed to each base's world.
Possede<TMondeDeBase<TMondePublipostageProgramme>> CreerMondePublipostage(IPtr<IDefinitionImpressionOV> ACatalogue);

class TEcransPublipostage : public IFabriqueActionsPublipostage, public IPublipostageSMSFicheCours
{
public:
    // The SMS dialog of the open base (null: none yet).
    using TDialogueSMS = std::function<IDialoguePublipostage*()>;

    // AFamille outlives this object.
    TEcransPublipostage(TMondeDeBase<TMondePublipostageProgramme>& AFamille, TDialogueSMS ADialogueSMS);
    ~TEcransPublipostage() override;

    Possede<IActionPublipostage> CreerActionCourrier(const TSXAffichage& AAffichage) override;
    Possede<IActionPublipostage> CreerActionSMS(const TSXAffichage& AAffichage) override;
    Possede<IActionPublipostage> CreerActionEtiquette(const IActionPublipostage& ACourrier) override;

    // The course sheet's SMS: a run of the sheet's courses through the SMS dialog.
    void Traiter(const std::vector<uint32_t>& ACours) override;

    // The absence list's messaging dialogs with the letters' mail-merge dialog of the open base.
    TDialoguesMessagesProgramme AvecDialogueCourrier(TDialoguesMessagesProgramme ADialogues);

private:
    TMondeDeBase<TMondePublipostageProgramme>& FFamille;
    TDialogueSMS FDialogueSMS;
};

} // namespace orv
