#pragma once
// The print templates page and the label customisation page of the settings window in the
// program: the family of "TFicheParametresModeleImpression" and
// "TFicheParametreModificationTraduction" over the worlds of the open base
// (TMondeModelesImpressionProgramme, TMondeModificationTraductionProgramme), made when the base
// has opened and freed before it closes; between bases the registry's labelled placeholder shows.
//
//   (void)familles.Ajouter(CreerEcransPersonnalisation(registre, etape.Libelles()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TLibellesPersonnalisables;
class TRegistreClassesCadres;

// ARegistre and ALibelles (the four words' keys the label page reads) outlive the family.
Possede<TFamilleEcrans> CreerEcransPersonnalisation(TRegistreClassesCadres& ARegistre,
                                                    const TLibellesPersonnalisables& ALibelles);

} // namespace orv
