#pragma once
// The subject screens in the program: the teaching team ("TFicheAffEquipePedagogique", display
// INTERVENANT of the promotions and rooms tabs), the personal subject labels
// ("TFicheAffichageMatierePerso", MATIEREPERSO) and the subject incompatibilities
// ("TFicheAffichageContraintesMatiere", CONTRAINTES of the subjects tab), over one world of the
// open base (TMondeMatieresProgramme). Each screen is handed the world of the open base, made
// when the base has opened (or at the first request, once the user's settings are read) and
// freed before it closes; between bases the registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransMatieres(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeMatieresProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the worlds open) outlive the family.
Possede<TMondeDeBase<TMondeMatieresProgramme>> CreerEcransMatieres(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection);

} // namespace orv
