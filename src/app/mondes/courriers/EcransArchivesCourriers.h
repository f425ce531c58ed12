#pragma once
// The archive of sent letters in the program: the family of its screens
// ("TFicheListeLettresEnvoyees", "TFicheAffichageLettreEnvoyee") over the world of the open base
// (TMondeArchivesCourriersProgramme), made when the base has opened and freed before it closes.
//
//   (void)familles.Ajouter(CreerEcransArchivesCourriers(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeArchivesCourriersProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeArchivesCourriersProgramme>> CreerEcransArchivesCourriers(TRegistreClassesCadres& ARegistre);

} // namespace orv
