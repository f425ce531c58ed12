/*
 * Runs the weighting edit and turns a failed status into a single alert with an OK button, leaving
 * both flags to the caller as SaisirValeurPonderation set them.
 */
#include "screens/parametres/ponderations/ValeurPonderationEditee.h"

#include "runtime/application/Dialogues.h"

namespace orv {

void EditerValeurPonderation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, IDialogueSaisiePonderation& ASaisie,
                             IListePonderations& AListe, bool& AAccepte, bool& ADeplace)
{
    if (const TStatut s = SaisirValeurPonderation(ABase, ASaisie, AListe, AAccepte, ADeplace); !s)
        (void)ADialogues.OzmMessage(s.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace orv
