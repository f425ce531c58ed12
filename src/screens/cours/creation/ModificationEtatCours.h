#pragma once
// The dialog of a course's state, opened from the course list: one action among those that the
// course's state allows.
//
//   TypeModificationEtatCours action;
//   if (ChoisirModificationEtatCours({MEC_Depositionner, MEC_Verrouiller}, action)) ...
//
// Threads: the user-interface thread only.

#include "business/services/ActionsEtatCours.h"

namespace orv {

// True when validated, AAction then holding the chosen action; the first allowed action of
// unplace, lock, unlock, make not placeable, make placeable is offered first.
bool ChoisirModificationEtatCours(const TypeSetModificationsEtatCours& AActionsAutorisees,
                                  TypeModificationEtatCours& AAction);

} // namespace orv
