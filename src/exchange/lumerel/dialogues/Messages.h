/*
 * Gives each text a number and its French wording; the dialog reads them with LoadResString.
 */
#pragma once
// The resource strings of the automatic export to Lumerel's dialog.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The space ending LancezLaCommande and the one opening PourDesactiver are needed: the dialog
// joins them directly to a quoted menu path.
ORV_RESOURCESTRING(EcrExportationAutoLumerel_RS_Titre, 62085, "Export automatisé vers LUMEREL")
ORV_RESOURCESTRING(EcrExportationAutoLumerel_RS_NumeroHebergement, 62086, "Numéro d'hébergement :")
ORV_RESOURCESTRING(EcrExportationAutoLumerel_RS_DejaHeberge, 62087,
                   "Vous exportez déjà vers un serveur hébergé pour cet établissement.")
ORV_RESOURCESTRING(EcrExportationAutoLumerel_RS_LancezLaCommande, 62088, "Lancez la commande ")
ORV_RESOURCESTRING(EcrExportationAutoLumerel_RS_PourDesactiver, 62089, " pour désactiver cet export.")

} // namespace orv
