#pragma once
// The texts of the print dialog of the cursus: resource strings, so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EcrImpCursus_RS_ChoixImpression, 68471, "Choisissez votre impression")
ORV_RESOURCESTRING(EcrImpCursus_RS_Recapitulatif, 68472, "Liste des cursus")
ORV_RESOURCESTRING(EcrImpCursus_RS_Detail, 68473, "Détail des cursus")
ORV_RESOURCESTRING(EcrImpCursus_RS_UneListeParCursus, 68474, "Une liste par cursus")
ORV_RESOURCESTRING(EcrImpCursus_RS_UneListeParPage, 68475, "Une liste par page")
ORV_RESOURCESTRING(EcrImpCursus_RS_UnePromotionParLigne, 68476, "Une ligne par promotion")
ORV_RESOURCESTRING(EcrImpCursus_RS_ListeCursus, 68477, "Liste des cursus")

} // namespace orv
