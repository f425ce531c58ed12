#pragma once

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The captions of the pop-up's buttons, translated by the current language.
ORV_RESOURCESTRING(SrvFicheSelection_RS_Annuler, 62410, "Annuler")
ORV_RESOURCESTRING(SrvFicheSelection_RS_Valider, 62411, "Valider")

// Start-up of the selection pop-up library: the libraries below it, then its resource strings.
// Idempotent.
void InitialiserModule_data_selection();

} // namespace orv
