/*
 * Puts the course operations' questions on screen and hands the pressed button's code back
 * unchanged, so callers must test the answer themselves. Plain boxes go straight to OzmMessage,
 * while the three with a check box or choices first call Base(). That asks FBase again each time,
 * so a change of base is followed without rebuilding this object.
 */
#include "app/mondes/cours/DialoguesOperationsCoursProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "presentation/confirmations/EcrConfi.h"

#include <utility>

namespace orv {

TDialoguesOperationsCoursProgramme::TDialoguesOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase)
    : FBase(std::move(ABase))
{
}

void TDialoguesOperationsCoursProgramme::Information(const QString& AMessage, const QString& ATitre)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

int32_t TDialoguesOperationsCoursProgramme::Confirmation(const QString& AMessage, const QString& ATitre)
{
    // A refusal comes back as Cancel here but as No from QuestionOuiNon, so callers should compare
    // with yes.
    return OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBCancel);
}

int32_t TDialoguesOperationsCoursProgramme::QuestionOuiNon(const QString& AMessage, const QString& ATitre)
{
    return OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
}

int32_t TDialoguesOperationsCoursProgramme::ConfirmationAvecCase(const QString& AMessage)
{
    // Without a check box of its own the box is skipped, answering yes, when the user's
    // settings say not to confirm.
    return DemanderConfirmationAvecCase(Base(), AMessage, QString(), false, QString());
}

int32_t TDialoguesOperationsCoursProgramme::ConfirmationAvecCaseCochee(const QString& AMessage,
                                                                       const QString& ATexteCase, bool& AEtatCase)
{
    // AEtatCase is handed over directly, without the local copy ConfirmationAvecChoix uses.
    return AfficherConfirmationAvecCase(Base(), AMessage, ATexteCase, true, true, AEtatCase, QString(), false);
}

int32_t TDialoguesOperationsCoursProgramme::ConfirmationAvecChoix(const QString& AMessage, const QString& AChoix1,
                                                                  const QString& AChoix2, bool& APremier)
{
    // The first choice is the one checked when the box opens.
    bool premier = true;
    bool second = false;
    const int32_t reponse = AfficherConfirmationAvecChoix(Base(), AMessage, AChoix1, AChoix2, true, true, true, premier,
                                                          second, QString(), false);
    // APremier changes only on yes: confirming the second choice sets it to false, while
    // cancelling leaves the caller's value.
    if (reponse == mrYes)
        APremier = premier;
    return reponse;
}

} // namespace orv
