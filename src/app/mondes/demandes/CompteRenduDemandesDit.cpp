#include "app/mondes/demandes/CompteRenduDemandesDit.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "operations/demandes/OperationsDemandes.h"
#include "runtime/application/Dialogues.h"

namespace orv {

std::function<bool(const QString& AQuestion)> QuestionDemandesDes(IDialoguesApplication& ADialogues)
{
    IDialoguesApplication* dialogues = &ADialogues;
    return [dialogues](const QString& AQuestion) {
        return dialogues->OzmMessage(AQuestion, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
    };
}

void DireCompteRenduDemandes(IDialoguesApplication& ADialogues, const TCompteRenduDemandes& ACompte)
{
    if (!ACompte.Statut)
        (void)ADialogues.OzmMessage(ACompte.Statut.Message(), ACompte.Titre, TOzMMsgDlgType::MDTInformation, MDBOK);
    if (!ACompte.Information.isEmpty())
        (void)ADialogues.OzmMessage(ACompte.Information, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace orv
