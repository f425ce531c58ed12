#pragma once
// TDialoguePublipostageCourrier: the letters' mail-merge dialog as the actions open it: the
// dialog "Envoi de courriers" made on the world for a run of the program's mail merge, shown
// modally; a run of another kind opens nothing.
//
//   TDialoguePublipostageCourrier dialogue(monde);
//   TSXActionPublipostageCourrierOV action(mondeActions, fabrique, {}, &dialogue);
//
// Threads: the user-interface thread only.

#include "mail/publipostage/ActionPublipostage.h"

#include <functional>

namespace orv {

class TFichePublipostage;
struct IMondePublipostage;

class TDialoguePublipostageCourrier : public IDialoguePublipostage
{
public:
    // AMonde outlives the opener.
    explicit TDialoguePublipostageCourrier(IMondePublipostage& AMonde) : FMonde(AMonde) {}
    bool Ouvrir(TInfosPublipostage& AInfos) override;

    // Runs the dialog instead of showing it (tests): it answers the dialog's result.
    std::function<bool(TFichePublipostage&)> Executer;

private:
    IMondePublipostage& FMonde;
};

} // namespace orv
