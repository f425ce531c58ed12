/*
 * Shows the letters' dialog on a run and answers its result; the cast rejects a run of another
 * type before any dialog is made.
 */
#include "screens/messagerie/publipostage/DialoguePublipostageCourrier.h"

#include "mail/donnees/InfosPublipostageOV.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"

namespace orv {

bool TDialoguePublipostageCourrier::Ouvrir(TInfosPublipostage& AInfos)
{
    auto* infos = dynamic_cast<TInfosPublipostageOV*>(&AInfos);
    if (!infos)
        return false;
    TFichePublipostage fiche(FMonde);
    fiche.SetInfosPublipostageOV(infos);
    return Executer ? Executer(fiche) : fiche.Executer();
}

} // namespace orv
