#pragma once
// The texts of the absence list print dialog: resource strings, so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(FicheImpAbsenceListe_RS_Titre, 64416, "Impression des absences par étudiant")
ORV_RESOURCESTRING(FicheImpAbsenceListe_RS_TitrePage, 64417, "Liste des absences")

void DeclarerResourceStringsImpressionAbsences();

} // namespace orv
