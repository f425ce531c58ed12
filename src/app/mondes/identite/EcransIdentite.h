#pragma once
// The identity screens of persons in the program: the teacher identity view
// ("TFicheAffichageInfosProfIdent") over the world of the open base
// (TMondeIdentiteProfesseurProgramme), made when the base has opened and freed before it closes;
// between bases the registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransIdentite(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeIdentiteProfesseurProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeIdentiteProfesseurProgramme>> CreerEcransIdentite(TRegistreClassesCadres& ARegistre);

} // namespace orv
