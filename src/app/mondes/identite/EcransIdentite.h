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

#include <functional>

namespace orv {

class TMondeIdentiteProfesseurProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family; AEnvoyerEmail runs the lists' e-mail command for the view's
// e-mail request.
Possede<TMondeDeBase<TMondeIdentiteProfesseurProgramme>> CreerEcransIdentite(TRegistreClassesCadres& ARegistre,
                                                                             std::function<void()> AEnvoyerEmail = {});

} // namespace orv
