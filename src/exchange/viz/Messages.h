/*
 * Defines one string object per text, each with its own number from 67800 to 67810 and its French
 * wording. Module.cpp lists their addresses to declare them, so a text added here must be added
 * there too.
 */
#pragma once
// The texts of the vIZ course export's dialog, resource strings so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Serves as the dialog's caption, the progress box's title and the title of its messages.
ORV_RESOURCESTRING(ExportVIZ_RS_Titre, 67800, "Export e*SA")
ORV_RESOURCESTRING(ExportVIZ_RS_ExporterVersRepertoire, 67801, "Exporter vers le répertoire :")
ORV_RESOURCESTRING(ExportVIZ_RS_ConserverDuree, 67802, "Conserver la durée des cours")
ORV_RESOURCESTRING(ExportVIZ_RS_ConvertirDuree, 67803, "Convertir la durée d'une séquence")
ORV_RESOURCESTRING(ExportVIZ_RS_Exporter, 67804, "Exporter...")
ORV_RESOURCESTRING(ExportVIZ_RS_ImpossibleSansDomaine, 67805, "Export impossible : veuillez sélectionner un domaine")
ORV_RESOURCESTRING(ExportVIZ_RS_ImpossibleSansPromotion, 67806, "Export impossible : aucune promotion trouvée.")
ORV_RESOURCESTRING(ExportVIZ_RS_ExporterPromotions, 67807, "Exporter les promotions...")
ORV_RESOURCESTRING(ExportVIZ_RS_Selectionnees, 67808, "sélectionnée(s)")
ORV_RESOURCESTRING(ExportVIZ_RS_Extraites, 67809, "extraite(s)")
ORV_RESOURCESTRING(ExportVIZ_RS_Toutes, 67810, "toutes")

} // namespace orv
