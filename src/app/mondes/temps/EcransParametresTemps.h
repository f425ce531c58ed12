#pragma once
// The settings pages of the school year and of the day (hour labels, holidays and first Monday,
// locked weeks), of the base's keeping (backup, journals, password length) and of the teacher
// statuses in the program: three families of screens; the year's pages over a world made over
// each open base, the others over one world made for the program's life (which reads the open
// base at each call). The pages are registered under their class
// names when the family is made, so that the settings window shows them, and withdrawn when it
// goes, before their world.
//
//   (void)familles.Ajouter(CreerEcransParametresTemps(TRegistreClassesCadres::Programme(),
//                                                     [this] { marquerPanneauSemaines(); }));
//   (void)familles.Ajouter(CreerEcransStatutsEnseignants(TRegistreClassesCadres::Programme(), baseOuverte));
//   (void)familles.Ajouter(CreerEcransParametresSecurite(TRegistreClassesCadres::Programme(), baseOuverte));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TRegistreClassesCadres;

// ARegistre outlives the families. AActualiserPanneauSemaines marks the main window's week panel
// for a refresh.
Possede<TFamilleEcrans> CreerEcransParametresTemps(TRegistreClassesCadres& ARegistre,
                                                   std::function<void()> AActualiserPanneauSemaines);
// ABase answers the open base at each call (null between bases).
Possede<TFamilleEcrans> CreerEcransStatutsEnseignants(TRegistreClassesCadres& ARegistre, std::function<TBaseXiOV*()> ABase);
Possede<TFamilleEcrans> CreerEcransParametresSecurite(TRegistreClassesCadres& ARegistre, std::function<TBaseXiOV*()> ABase);

} // namespace orv
