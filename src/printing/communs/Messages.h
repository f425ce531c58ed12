#pragma once
// The texts of what a printed grid is made of: resource strings, so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Captions of the tree of printed course contents.
ORV_RESOURCESTRING(ChoixRendu_RS_NumeroSeance, 63860, "Numéro de séance")
ORV_RESOURCESTRING(ChoixRendu_RS_Effectif, 63861, "Effectif")
ORV_RESOURCESTRING(ChoixRendu_RS_Duree, 63862, "Durée")
ORV_RESOURCESTRING(ChoixRendu_RS_DureePonderee, 63863, "Durée pondérée")

void DeclarerResourceStringsCommunsImpression();

} // namespace orv
