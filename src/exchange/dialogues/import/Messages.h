/*
 * Declares the French wording of the import dialog, its field-mapping frame and its
 * field-selection dialog as resource strings. Each entry ties a symbol to a number and a text, and
 * the symbol's prefix tells which form or frame it was written for. The numbers run without a gap
 * from 63050 to 63071 and none is used twice, so an added text needs a number outside that range.
 */
#pragma once
// The French texts of the import dialog and its mapping frame that are no translation keys.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Some texts depend on their exact characters. The %d of ChampsManquants stands for a number put
// in when the message is built, so a reworded text has to keep it. NePasImporter ends with a space
// and PremieresLignes begins with one, as they are two halves of one sentence.
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_ChampIgnore, 63050, "Champ ignoré")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_ChampsObligatoires, 63051, "* Champs obligatoires")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_ChampsManquants, 63052, "%d champ(s) manquant(s).")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_Vide, 63053, "<vide>")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_Modifie, 63054, "Ce champ sera modifié !")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_NonImporte, 63055, "Ce champ ne sera pas importé !")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_LigneNonImportee, 63056, "Cette ligne ne sera pas importée !")
ORV_RESOURCESTRING(FrameImportSelectionChamps_RS_ImportImpossible, 63057, "Import impossible")
ORV_RESOURCESTRING(FicheNewImport_RS_FormatImport, 63058, "Format d'import :")
ORV_RESOURCESTRING(FicheNewImport_RS_SeparateurChamps, 63059, "Séparateur de champs :")
ORV_RESOURCESTRING(FicheNewImport_RS_NePasImporter, 63060, "Ne pas importer les ")
ORV_RESOURCESTRING(FicheNewImport_RS_PremieresLignes, 63061, " premières lignes")
ORV_RESOURCESTRING(FicheNewImport_RS_SeparateurRessources, 63062, "Séparateur de ressources multiples :")
ORV_RESOURCESTRING(FicheNewImport_RS_FichiersTrace, 63063, "Générer les fichiers de trace")
ORV_RESOURCESTRING(FicheNewImport_RS_AffectationEtudiant, 63064, "Affectation des étudiants aux Promotions/TD/Options :")
ORV_RESOURCESTRING(FicheNewImport_RS_AjouterAffectation, 63065, "Ajouter les affectations importées aux affectations existantes")
ORV_RESOURCESTRING(FicheNewImport_RS_RemplacerAffectation, 63066, "Remplacer toutes les affectations par les affectations importées")
ORV_RESOURCESTRING(FicheNewImport_RS_ChoisirFichier, 63067, "Choisissez le fichier à importer")
ORV_RESOURCESTRING(FicheImportSelectionChamps_RS_Titre, 63068, "Sélection des champs à importer")
ORV_RESOURCESTRING(FicheImportSelectionChamps_RS_Champs, 63069, "Champs à importer")
ORV_RESOURCESTRING(FicheImportSelectionChamps_RS_Annuler, 63070, "Annuler")
ORV_RESOURCESTRING(FicheImportSelectionChamps_RS_Valider, 63071, "Valider")

} // namespace orv
