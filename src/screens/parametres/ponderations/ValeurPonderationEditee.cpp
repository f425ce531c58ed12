#include "screens/parametres/ponderations/ValeurPonderationEditee.h"

#include "runtime/application/Dialogues.h"

namespace orv {

void EditerValeurPonderation(IDialoguesApplication& ADialogues, IDialogueSaisiePonderation& ASaisie,
                             IListePonderations& AListe, bool& AAccepte, bool& ADeplace)
{
    if (const TStatut s = SaisirValeurPonderation(ASaisie, AListe, AAccepte, ADeplace); !s)
        (void)ADialogues.OzmMessage(s.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace orv
