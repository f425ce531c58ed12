/*
 * Declares the dialog's texts one per line, each with a name, a number and its French wording, so
 * that code refers to a text by name and the wording can change here alone.
 */
#pragma once
// The French texts of the export dialog and its pieces that are no translation keys.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The prefix of a name tells which form the text belongs to, and the numbers follow one another
// without a gap or a repeat: 63020 to 63033 for FicheNewExport, 63034 to 63037 for
// FicheExportSelectionChamps, 63038 to 63040 for FicheApercuExport. A text added to one of the
// first two groups therefore finds no free number inside its group.
ORV_RESOURCESTRING(FicheNewExport_RS_FormatExport, 63020, "Format d'export :")
ORV_RESOURCESTRING(FicheNewExport_RS_ChoixFormatFichier, 63021, "Choix du format de fichier")
ORV_RESOURCESTRING(FicheNewExport_RS_DBase, 63022, "DBase (*.DBF)")
ORV_RESOURCESTRING(FicheNewExport_RS_TexteFixe, 63023, "Texte (*.txt) avec champs de longueur fixe")
ORV_RESOURCESTRING(FicheNewExport_RS_TexteSeparateur, 63024, "Texte (*.txt) avec le séparateur suivant :")
ORV_RESOURCESTRING(FicheNewExport_RS_XML, 63025, "Format XML (*.xml)")
ORV_RESOURCESTRING(FicheNewExport_RS_ChoixEncodage, 63026, "Choix du type d'encodage")
ORV_RESOURCESTRING(FicheNewExport_RS_Periode, 63027, "Définition de la période d'export")
ORV_RESOURCESTRING(FicheNewExport_RS_SeparateurListe, 63028, "Séparateur de ressources multiples")
ORV_RESOURCESTRING(FicheNewExport_RS_FamilleEnLigne, 63029, "autant de ligne que de famille")
ORV_RESOURCESTRING(FicheNewExport_RS_FamilleEnColonne, 63030, "une colonne par famille")
ORV_RESOURCESTRING(FicheNewExport_RS_FamilleEnListe, 63031, "toutes les familles dans la même colonne")
ORV_RESOURCESTRING(FicheNewExport_RS_DeployerRessource, 63032, "Déployer les ressources")
ORV_RESOURCESTRING(FicheNewExport_RS_AvecNomGroupeSalle, 63033, "Avec le nom des groupes de salle")
ORV_RESOURCESTRING(FicheExportSelectionChamps_RS_Titre, 63034, "Sélection des champs à exporter")
ORV_RESOURCESTRING(FicheExportSelectionChamps_RS_Annuler, 63035, "Annuler")
ORV_RESOURCESTRING(FicheExportSelectionChamps_RS_Valider, 63036, "Valider")
ORV_RESOURCESTRING(FicheExportSelectionChamps_RS_Champs, 63037, "Champs à exporter")
ORV_RESOURCESTRING(FicheApercuExport_RS_Titre, 63038, "Aperçu de l'export")
ORV_RESOURCESTRING(FicheApercuExport_RS_Exporter, 63039, "Exporter")
ORV_RESOURCESTRING(FicheApercuExport_RS_Fermer, 63040, "Fermer")

} // namespace orv
