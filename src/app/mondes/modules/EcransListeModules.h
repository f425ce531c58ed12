#pragma once
// The module list in the program: the family of the module list ("TFicheListeModules") over the
// world of the open base (TMondeListeModulesProgramme) and the family of the detail frame of the
// module display ("TFicheAffichageModule") over its own world (TMondeDetailModuleProgramme), each
// made when the base has opened (or at the first request, once the user's settings are read) and
// freed before it closes; between bases the tab shows the registry's labelled placeholder. While
// a base is open the modules' client queries ask it (TRequetesModulesClientProgramme, registered
// unless something else answers them already): the first family below.
//
//   (void)familles.Ajouter(CreerRequetesModulesClient());
//   (void)familles.Ajouter(CreerEcransListeModules(registre));
//   (void)familles.Ajouter(CreerEcransDetailModule(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TEnregistrementRequetesModules;
class TMondeDetailModuleProgramme;
class TMondeListeModulesProgramme;
class TRegistreClassesCadres;

Possede<TMondeDeBase<TEnregistrementRequetesModules>> CreerRequetesModulesClient();
// ARegistre outlives the families.
Possede<TMondeDeBase<TMondeListeModulesProgramme>> CreerEcransListeModules(TRegistreClassesCadres& ARegistre);
Possede<TMondeDeBase<TMondeDetailModuleProgramme>> CreerEcransDetailModule(TRegistreClassesCadres& ARegistre);

} // namespace orv
