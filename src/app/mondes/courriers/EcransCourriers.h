#pragma once
// The letter-template and SMS-template displays in the program: the family of their screens
// ("TFicheListeCourriers", "TFicheAffichageCourrier", "TFicheListeSMS", "TFicheAffichageSMS") over
// the world of the open base (TMondeModelesMessagesProgramme), made when the base has opened and freed before it closes; between bases the tab shows the
// registry's labelled placeholder.
//
//   (void)familles.Ajouter(CreerEcransCourriers(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeModelesMessagesProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeModelesMessagesProgramme>> CreerEcransCourriers(TRegistreClassesCadres& ARegistre);

} // namespace orv
