#pragma once
// The state operations of the course menus: unplace, make not placeable, make placeable, lock and
// unlock. The workers send the children of parent courses, keep the courses the state check of
// the solver lets through, call the course service and show the summary; the commands choose the
// courses (the sheet's or the extracted ones), ask, run the worker and show the sheet again.
//
//   CommandeEtatCours(ctx, TypeModificationEtatCours::MEC_Depositionner, true, false);   // the sheet's courses
//
// Threads: the user-interface thread only.

#include "business/services/ActionsEtatCours.h"
#include "operations/cours/ContexteOperationsCours.h"

#include <cstdint>

namespace orv {

// ACours becomes the courses the service answered (unplacing, placeability), or stays.
bool DepositionnerCours(TContexteOperationsCours& AContexte, TListeCours& ACours);
bool RendreNonPlacableCours(TContexteOperationsCours& AContexte, TListeCours& ACours);
bool RendrePlacableCours(TContexteOperationsCours& AContexte, TListeCours& ACours);
// AEtats: the states the lock (unlock) check asks for; empty: every state.
bool VerrouillerCours(TContexteOperationsCours& AContexte, TListeCours& ACours, TypeEnsembleEtatCours AEtats);
bool DeverrouillerCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, TypeEnsembleEtatCours AEtats);

// ASelection: the sheet's courses, else the extracted ones. Without ASansConfirmation the user
// is asked first, and the display and the course sheet are shown again afterwards.
bool CommandeEtatCours(TContexteOperationsCours& AContexte, TypeModificationEtatCours AAction, bool ASelection,
                       bool ASansConfirmation);

// The actions the course state dialog offers for the course's state; empty for a course that
// does not exist.
TypeSetModificationsEtatCours ActionsEtatAutorisees(const TContexteOperationsCours& AContexte, uint32_t ACours);
// The course list's state column: the dialog, the confirmation, the worker on that course.
bool ModifierEtatUnCours(TContexteOperationsCours& AContexte, uint32_t ACours, bool ASansConfirmation);

} // namespace orv
