#pragma once
// The texts of what a printed grid is made of: resource strings, so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Captions of the tree of printed course contents.
ORV_RESOURCESTRING(ChoixRendu_RS_NumeroSeance, 63940, "Numéro de séance")
ORV_RESOURCESTRING(ChoixRendu_RS_Effectif, 63941, "Effectif")
ORV_RESOURCESTRING(ChoixRendu_RS_Duree, 63942, "Durée")
ORV_RESOURCESTRING(ChoixRendu_RS_DureePonderee, 63943, "Durée pondérée")

void DeclarerResourceStringsCommunsImpression();

} // namespace orv
