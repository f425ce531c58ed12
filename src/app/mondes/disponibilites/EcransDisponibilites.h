#pragma once
// The availability grid screen in the program: the family of "TFicheAffichageDonneeGrilleOzM"
// over one world of the open base (TMondeGrilleDisponibilitesProgramme), made when the base has
// opened and freed before it closes, after the displays made over it; between bases the
// registry's labelled placeholder shows.
//
//   (void)familles.Ajouter(CreerEcransDisponibilites(registre, ContexteMondeDisponibilites()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeGrilleDisponibilitesProgramme;
class TRegistreClassesCadres;
struct TContexteMondeDisponibilites;

// ARegistre outlives the family; AContexte is what each base's world reads of start-up.
Possede<TMondeDeBase<TMondeGrilleDisponibilitesProgramme>>
CreerEcransDisponibilites(TRegistreClassesCadres& ARegistre, TContexteMondeDisponibilites AContexte);

} // namespace orv
