#pragma once
// The parents tab of the student record in the program: its family of screens
// ("TFicheAffichageInfosEleveResp") over the world of the open base (TMondeParentsProgramme),
// made when the base has opened and freed before it closes; between bases the registry's
// labelled placeholder shows. The student record screen hosts the same tab as its third
// (CreerOngletParents).
//
//   auto& ecrans = familles.Ajouter(CreerEcransParents(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

class QWidget;

namespace orv {

class TMondeParentsProgramme;
class TRegistreClassesCadres;
struct TCadreParentsEleve;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeParentsProgramme>> CreerEcransParents(TRegistreClassesCadres& ARegistre);

// The parents tab for the student record screen over the world of the open base; empty between
// bases. AParent owns the tab.
TCadreParentsEleve CreerOngletParents(TMondeDeBase<TMondeParentsProgramme>& AEcrans, QWidget* AParent);

} // namespace orv
