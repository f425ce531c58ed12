#pragma once
// The course templates and default availability pages of the settings window in the program:
// the family of the course templates page ("TFicheParametresModeleCours") over the world of the
// open base (TMondeModelesCoursProgramme: made once the user's settings are read) and the family
// of the default availability page ("TFicheStandard") over its world
// (TMondeDisponibiliteStandardProgramme: made when the base has opened). Both are freed before the
// base closes.
//
//   (void)familles.Ajouter(CreerEcransModelesCours(registre));
//   (void)familles.Ajouter(CreerEcransDisponibiliteStandard(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeDisponibiliteStandardProgramme;
class TMondeModelesCoursProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the families.
Possede<TMondeDeBase<TMondeModelesCoursProgramme>> CreerEcransModelesCours(TRegistreClassesCadres& ARegistre);
Possede<TMondeDeBase<TMondeDisponibiliteStandardProgramme>> CreerEcransDisponibiliteStandard(TRegistreClassesCadres& ARegistre);

} // namespace orv
