#pragma once
// The in-place edit of a weighting's value as the screens run it: the weighting rules open the
// entry dialog the screen hands in and store the value (SaisirValeurPonderation, presentation/ponderations) and
// answer why they did not; here the screen's side tells that reason once, as an alert, through
// the dialogues handed in. The rules below the screens open no message box.
//
//   EditerValeurPonderation(monde.Base(), DonnerDialoguesApplication(), monde.SaisiePonderation(), ligne, accepte, deplace);
//
// Threads: the user-interface thread only.

#include "presentation/ponderations/Ponderations.h"

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;

// AAccepte and ADeplace as SaisirValeurPonderation answers them; a weighting that cannot be
// changed, or a value refused (one already in the list), is told once.
void EditerValeurPonderation(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, IDialogueSaisiePonderation& ASaisie,
                             IListePonderations& AListe, bool& AAccepte, bool& ADeplace);

} // namespace orv
