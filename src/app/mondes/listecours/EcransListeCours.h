#pragma once
// The course list in the program: its family of screens (the course list's frame classes
// "TFicheListeCours2", "TFicheListeCoursAppelOblig") over the world of the open base
// (TMondeListeCoursProgramme), made when the base has opened (or at the first request, once the
// user's settings are read) and freed before it closes, after the displays made over it; between
// bases the courses tab shows the registry's labelled placeholder. While the unplaced courses
// are installed (InstallerCoursNonPlaces), the grid frames' commands that show the unplaced
// courses of a resource open the unplaced-courses window over that world.
//
//   auto& cours = familles.Ajouter(CreerEcransListeCours(registre, operations, actions));
//   InstallerCoursNonPlaces(operations, cours, actions.DefinirSemainesTraitement);
//   ...
//   RetirerCoursNonPlaces(operations);    // before the family goes
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/listecours/ActionsListeCoursProgramme.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeListeCoursProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the family; AActions go to each world made.
Possede<TMondeDeBase<TMondeListeCoursProgramme>> CreerEcransListeCours(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                       TContexteOperationsCoursProgramme& AOperations,
                                                                       TActionsListeCoursProgramme AActions = {});

// The grid frames' unplaced-courses commands open their window over the world of AListe (nothing
// between bases); ADefinirSemainesTraitement is the window's "weeks of treatment" action. AListe
// outlives the installation: RetirerCoursNonPlaces comes before it goes.
void InstallerCoursNonPlaces(TContexteOperationsCoursProgramme& AOperations, TMondeDeBase<TMondeListeCoursProgramme>& AListe,
                             std::function<void(const TypeDomaine&)> ADefinirSemainesTraitement);
void RetirerCoursNonPlaces(TContexteOperationsCoursProgramme& AOperations);

} // namespace orv
