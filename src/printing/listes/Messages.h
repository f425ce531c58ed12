/*
 * Gives the messages about print formats and print settings a symbol, a number and a French text.
 * Code loads a text by its symbol, as the settings section does with LoadResString to name the
 * step that failed. The numbers form two runs, 62150 to 62153 for the formats and 62160 to 62168
 * for the catalogue.
 */
#pragma once
// The texts of the print catalogue and of the print-format operations that are the program's own
// resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The %1 and %2 marks must survive any rewording, as details are put in their place. The section's
// tests search the journal for "lecture du format", "enregistrement" and "fichier des paramètres",
// so changing those words breaks them.
ORV_RESOURCESTRING(FormatsImpression_RS_FormatIntrouvable, 62150, "Le fichier du format d'impression est introuvable.")
ORV_RESOURCESTRING(FormatsImpression_RS_FormatNonSynchrone, 62151,
                   "Le fichier du format d'impression est absent ou ne correspond pas à la base.")
ORV_RESOURCESTRING(FormatsImpression_RS_DocumentAutre, 62152,
                   "Le fichier du format d'impression n'est pas un document « FormatImpression ».")
ORV_RESOURCESTRING(FormatsImpression_RS_DocumentIllisible, 62153, "Le fichier du format d'impression est illisible : %1")

ORV_RESOURCESTRING(CatalogueImpression_RS_AucuneImprimante, 62160, "Aucune imprimante n'est disponible")
ORV_RESOURCESTRING(CatalogueImpression_RS_ImpressionImpossible, 62161, "Impression impossible !")
ORV_RESOURCESTRING(CatalogueImpression_RS_TitreJournal, 62162, "Réglages d'impression")
ORV_RESOURCESTRING(CatalogueImpression_RS_EchecUtilisateur, 62163, "Utilisateur %1 : %2")
ORV_RESOURCESTRING(CatalogueImpression_RS_EtapeLectureFormat, 62164, "lecture du format d'impression personnel de la base")
ORV_RESOURCESTRING(CatalogueImpression_RS_EtapeEcritureFormat, 62165, "enregistrement du format d'impression personnel dans la base")
ORV_RESOURCESTRING(CatalogueImpression_RS_EtapeAncienFichier, 62166, "lecture des réglages d'impression du fichier des paramètres")
ORV_RESOURCESTRING(CatalogueImpression_RS_Prevenir, 62167,
                   "Un incident a touché vos réglages d'impression (%1) :\n%2")
ORV_RESOURCESTRING(CatalogueImpression_RS_AucuneBase, 62168, "Aucune base n'est ouverte.")

} // namespace orv
